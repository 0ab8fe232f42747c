# Seeds that once found a fault, replayed in the sanitizer tree without the open/leave cycles.
# Timers run in real time, so a replay follows the same choices while the timing allows.
function(soak_replay program events seed)
  soak_test(soak_replay_${program}_${events}_${seed} 1800 ${program} ${events} ${seed} 0)
endfunction()

# A run click (Alt+W) landing after 8a was left started a pass on the hidden window, which
# then stepped under 8b's explanation: Huygens with 400 events and seed 99, which the second
# run of every program (soak_<program>_seed99) replays already.
# A frame of 8a under its phase question; 8d's text button (Alt+T) landing after the leave
# opened the explanation over a hidden window.
soak_replay(Huygens 5000 7)

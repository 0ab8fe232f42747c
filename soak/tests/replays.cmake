# Seeds that once found a fault, replayed in the sanitizer tree without the open/leave cycles.
# Timers run in real time, so a replay follows the same choices while the timing allows.
function(soak_replay program events seed)
  add_test(NAME soak_replay_${program}_${events}_${seed} COMMAND soak ${program} ${events} ${seed} 0)
  set_tests_properties(soak_replay_${program}_${events}_${seed} PROPERTIES TIMEOUT 1800 ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;UBSAN_OPTIONS=print_stacktrace=1;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/leak_suppressions.txt")
endfunction()

# A run click (Alt+W) landing after 8a was left started a pass on the hidden window, which
# then stepped under 8b's explanation: Huygens with 400 events and seed 99, which the second
# run of every program (soak_<program>_seed99) replays already.
# A frame of 8a under its phase question; 8d's text button (Alt+T) landing after the leave
# opened the explanation over a hidden window.
soak_replay(Huygens 5000 7)

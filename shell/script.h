#pragma once

#include <coroutine>
#include <exception>
#include <utility>

// A demonstration's script: a coroutine, created suspended and owned by its window's runner.
// Destroying the runner destroys the frame, so nothing resumes a script whose window is gone.
namespace shell {

class Script {
public:
    struct promise_type {
        promise_type() { ++alive_; }
        ~promise_type() { --alive_; }
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;
        Script get_return_object() { return Script(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Script() = default;
    explicit Script(Handle h) : handle_(h) {}
    Script(Script&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Script& operator=(Script&& other) noexcept
    {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;
    ~Script() { reset(); }

    // Coroutine frames of scripts alive in the process: a window runs at most one pass.
    static int passesAlive() { return alive_; }

    Handle handle() const { return handle_; }
    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    void reset()
    {
        if (handle_)
            handle_.destroy();
        handle_ = {};
    }

private:
    inline static int alive_ = 0;
    Handle handle_;
};

}  // namespace shell

// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport {

// Ends the test with the name of the call it is stuck in, when one call takes longer than
// `limit`: a loop in the test's own thread cannot be interrupted, and ctest's timeout would
// only say that the whole test took too long.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit) : m_limit(limit), m_thread([this] { guard(); }) {}

    ~Watchdog()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // The call about to be made, from now on.
    void watch(std::string call)
    {
        const std::lock_guard lock(m_mutex);
        m_call = std::move(call);
        m_since = std::chrono::steady_clock::now();
    }

private:
    void guard()
    {
        std::unique_lock lock(m_mutex);
        while (!m_wake.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_done; })) {
            if (std::chrono::steady_clock::now() - m_since > m_limit) {
                std::fprintf(stderr, "FAIL: still in %s after %lld s\n", m_call.c_str(),
                    static_cast<long long>(m_limit.count()));
                std::abort();
            }
        }
    }

    const std::chrono::seconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::string m_call = "the test";
    std::chrono::steady_clock::time_point m_since = std::chrono::steady_clock::now();
    std::thread m_thread; // last: it starts with everything above in place
};

} // namespace testsupport

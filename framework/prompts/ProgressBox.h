// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

class QDialog;
class QLabel;
class QProgressBar;
class QWidget;

// Long work done on the event loop's thread, in steps. From the start the busy cursor is
// shown and the windows repaint between the steps; past half a second a modal box of the
// program's own shows a text, how far the work has gone, and Cancel where stopping leaves
// everything as it was. The work calls Pump() between its steps, as often as it likes: the
// events are let through about every 16 ms. Until the box shows, input waits (it reaches
// the windows once the work is done, or is refused by the box); from then on the box
// holds the program as any modal box does, and everything else repaints.
class CProgressBox {
public:
    static constexpr std::chrono::milliseconds kDelay{500};
    static constexpr std::chrono::milliseconds kTurn{16};

    CProgressBox(const std::string& text, bool cancellable);
    ~CProgressBox();
    CProgressBox(const CProgressBox&) = delete;
    CProgressBox& operator=(const CProgressBox&) = delete;

    // What the box says, and how much of the work is done (a total of 0: unknown).
    void SetText(const std::string& text);
    void SetProgress(std::int64_t done, std::int64_t total);
    // Whether Cancel is offered: only while stopping leaves everything as it was.
    void SetCancellable(bool cancellable);
    // Lets the events through when a turn is due; false once the user cancelled.
    bool Pump();
    bool Cancelled() const { return m_cancelled; }
    bool Shown() const;
    // Whether some long work is under way: prompts that could close a document wait.
    static bool Active();

    // Runs work, which must touch no window, on a thread of its own while the event loop
    // turns under a box of text (without Cancel), and gives its result; where no thread
    // can be started, runs it here.
    template <class Work>
    static auto RunOnThread(const std::string& text, Work work) -> decltype(work())
    {
        CProgressBox box(text, false);
        return box.Run(std::move(work), [&box] { box.Pump(); });
    }
    // The same under this box: turn, which pumps the box, runs between the waits for work
    // (every kTurn) and may change what the box says and offers as the work goes.
    template <class Work, class Turn>
    auto Run(Work work, Turn turn) -> decltype(work())
    {
        std::future<decltype(work())> done;
        try {
            done = std::async(std::launch::async, std::ref(work));
        } catch (const std::system_error&) {
            return work();
        }
        while (done.wait_for(kTurn) != std::future_status::ready)
            turn();
        return done.get();
    }

private:
    void show();
    void update();

    bool m_cancellable;
    std::string m_text;
    std::int64_t m_done = 0, m_total = 0;
    bool m_changed = true;
    bool m_cancelled = false;
    const std::chrono::steady_clock::time_point m_start;
    std::chrono::steady_clock::time_point m_lastTurn;
    std::unique_ptr<QDialog> m_box;
    QLabel* m_label = nullptr;
    QProgressBar* m_bar = nullptr;
    QWidget* m_buttons = nullptr;
};

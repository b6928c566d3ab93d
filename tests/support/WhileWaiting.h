#pragma once
// Acting on the program while it waits (for a reply, a delay): the step runs from inside the wait itself,
// in a round of it, before the wait looks at its abort flag and its time. A timer started beforehand could
// instead come after a starved wait had already timed out, or never between two of its rounds.
#include "platform/Waiting.h"

#include <functional>

class WhileWaiting {
public:
    /// Runs act once, in the first round of a wait of this thread in which ready() holds (any round when
    /// ready is empty). Nothing runs after the object is gone.
    explicit WhileWaiting(std::function<void()> act, std::function<bool()> ready = {})
    {
        Waiting::SetRoundObserver([this, act = std::move(act), ready = std::move(ready)] {
            if (ready && !ready())
                return;
            m_done = true;
            Waiting::SetRoundObserver({}); // once, also when act waits in turn
            act();
        });
    }
    ~WhileWaiting() { Waiting::SetRoundObserver({}); }
    WhileWaiting(const WhileWaiting&) = delete;
    WhileWaiting& operator=(const WhileWaiting&) = delete;

    /// Whether act has run.
    bool Done() const { return m_done; }

private:
    bool m_done = false;
};

/// Runs look in every round of every wait of this thread while the object lives: a watch that sees each
/// wait of an operation at least once, whatever the load.
class InEveryWaitRound {
public:
    explicit InEveryWaitRound(std::function<void()> look) { Waiting::SetRoundObserver(std::move(look)); }
    ~InEveryWaitRound() { Waiting::SetRoundObserver({}); }
    InEveryWaitRound(const InEveryWaitRound&) = delete;
    InEveryWaitRound& operator=(const InEveryWaitRound&) = delete;
};

/*
 * Writes "name:what" lines into a journal the test owns, so that a test can check both the order
 * and the number of engine callbacks. Tree hooks, marks, frees and timeouts go through note(), and
 * the methods bound in staticClassInfo() can be called by name from signals and animation keys.
 */
#pragma once
// Small node classes for engine tests: they write down what happens to them.

#include <string>
#include <vector>

#include "engine/canvas/node2d.h"
#include "engine/core/node.h"

namespace enginetest {

using Journal = std::vector<std::string>;

class Recorder : public engine::Node2D {
    ENGINE_CLASS(Recorder)
  public:
    explicit Recorder(std::string name = "Recorder", Journal* journal = nullptr)
        : Node2D(std::move(name)), journal_(journal) {}

    void note(const std::string& what) {
        // Without a journal nothing is written, but the call still counts.
        if (journal_) journal_->push_back(name() + ":" + what);
        ++calls;
    }
    void mark(std::string label) { note("mark " + label); }
    void free() {
        note("free");
        queueFree();
    }
    void _on_timer_timeout() {
        // Noted first, so the journal has the timeout before anything that the restart callback
        // adds.
        note("timeout");
        if (freeOnTimeout) queueFree();
        if (restartTimer) restartTimer();
    }
    int count() const { return calls; }

    int calls = 0;
    bool freeOnTimeout = false;
    std::function<void()> restartTimer;

  protected:
    void enterTree() override { note("enter"); }
    void ready() override { note("ready"); }
    void exitTree() override { note("exit"); }

  private:
    // Borrowed, and must outlive the node, which still writes when it leaves the tree.
    Journal* journal_;
};

inline const engine::ClassInfo& Recorder::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<Recorder, engine::Node2D>("Recorder", [](engine::ClassInfo& c) {
            c.bind("mark", &Recorder::mark);
            c.bind("free", &Recorder::free);
            c.bind("_on_timer_timeout", &Recorder::_on_timer_timeout);
            c.bind("count", &Recorder::count);
        });
    return info;
}

}  // namespace enginetest

/*
 * Delivers pointer events to controls, unhandled-input receivers and areas, using one list of hits
 * taken from the draw list. Hover is updated first; then each stage runs only while the event is
 * unhandled, except that a release goes to all controls that held the press. Per-pointer hover and
 * press state persists between events in pointers_, while fingerDown_ admits one touch at a time.
 * Stored nodes are held as NodeRef, because callbacks may free them.
 */
#include "engine/input/input_router.h"

#include <algorithm>

#include "engine/canvas/draw_list.h"

namespace engine {

namespace {

// Gives null for a null node or another class, so callers can use the result as the type test.
Control* asControl(Node* n) {
    return n && n->classInfo().isA(Control::staticClassInfo()) ? static_cast<Control*>(n) : nullptr;
}
Area* asArea(Node* n) {
    return n && n->classInfo().isA(Area::staticClassInfo()) ? static_cast<Area*>(n) : nullptr;
}

template <typename T>
bool holds(const std::vector<NodeRef<T>>& list, const T* node) {
    return std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.get() == node; });
}

}  // namespace

InputRouter::InputRouter(SceneTree& tree) : tree_(tree) {
    // The callback captures this router, so the destructor has to clear it, and the tree must
    // outlive the router.
    tree_.setInputRouter([this](InputEvent& e) { route(e); });
}

InputRouter::~InputRouter() {
    tree_.setInputRouter({});
}

std::vector<InputRouter::Hit> InputRouter::hitsTopDown(const InputEvent& event) const {
    std::vector<Hit> hits;
    const auto list = buildDrawList(tree_.root());
    // The draw list runs from bottom to top; reading it backwards puts the topmost node first.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        auto* node = const_cast<Node2D*>(it->node);
        if (Control* c = asControl(node)) {
            if (c->mouseFilter() == MouseFilter::Ignore) continue;
            // A control tests the point in its own space, whereas an area below gets the canvas
            // point together with its layer transform.
            if (!c->hasPoint(it->canvas.inverse().apply(event.position))) continue;
            hits.push_back({node, it->canvas, it->base});
        } else if (Area* a = asArea(node)) {
            if (!a->isInputPickable()) continue;
            if (!a->containsPoint(event.position, it->base)) continue;
            hits.push_back({node, it->canvas, it->base});
        }
    }
    return hits;
}

// Compares the hits with the pointer's remembered hover and notifies only the differences. With
// leaveAll set, nothing counts as hovered, so everything remembered is exited.
void InputRouter::updateHover(Pointer& pointer, const std::vector<Hit>& hits, const InputEvent& event,
                              bool leaveAll) {
    (void)event;
    Control* topControl = nullptr;
    std::vector<Area*> areas;
    if (!leaveAll) {
        for (const Hit& h : hits) {
            if (Control* c = asControl(h.node)) {
                if (!topControl) topControl = c;
                // A consuming control hides what lies below it from the pointer.
                if (c->mouseFilter() == MouseFilter::Stop) break;
            } else if (Area* a = asArea(h.node)) {
                areas.push_back(a);
            }
        }
    }
    if (pointer.hoveredControl.get() != topControl) {
        const NodeRef<Control> old = pointer.hoveredControl;
        // The new state is stored before the callbacks run. The reference is tested again before
        // entering, since the exit callback may have freed the new control.
        pointer.hoveredControl = NodeRef<Control>(topControl);
        if (Control* c = old.get()) c->pointerExited();
        if (topControl && pointer.hoveredControl) topControl->pointerEntered();
    }
    std::vector<NodeRef<Area>> left;
    for (const auto& ref : pointer.hoveredAreas)
        if (ref && std::find(areas.begin(), areas.end(), ref.get()) == areas.end()) left.push_back(ref);
    std::vector<Area*> entered;
    for (Area* a : areas)
        if (!holds(pointer.hoveredAreas, a)) entered.push_back(a);
    pointer.hoveredAreas.clear();
    for (Area* a : areas) pointer.hoveredAreas.emplace_back(a);
    // References are taken before any exit callback, as one of those may free an area that is
    // about to be entered.
    std::vector<NodeRef<Area>> enteredRefs(entered.begin(), entered.end());
    for (auto& ref : left)
        if (Area* a = ref.get()) a->pointerExited();
    for (auto& ref : enteredRefs)
        if (Area* a = ref.get()) a->pointerEntered();
}

void InputRouter::route(InputEvent& event) {
    if (!event.isPointer()) {
        tree_.deliverUnhandledInput(event);
        return;
    }
    if (event.touch) {
        // A second finger on the screen while the first is down presses no button and walks nowhere.
        if (fingerDown_ && *fingerDown_ != event.pointerId) return;
        // The finger is recorded on press and forgotten on release, so a later touch with another
        // index is admitted.
        if (event.isPress()) fingerDown_ = event.pointerId;
        if (event.isRelease()) fingerDown_.reset();
    }
    Pointer& pointer = pointers_[event.pointerId];
    const std::vector<Hit> hits = hitsTopDown(event);
    updateHover(pointer, hits, event, false);

    // 1. Controls.
    if (event.isRelease() && !pointer.pressHolders.empty()) {
        // The holders are moved out before any callback, leaving the pointer's own list empty
        // while the release is delivered.
        const auto holders = std::move(pointer.pressHolders);
        pointer.pressHolders.clear();
        for (const auto& ref : holders) {
            Control* c = ref.get();
            if (!c || !c->isInsideTree()) continue;
            // The transform is computed afresh because the control may have moved since the press
            // and need not be among the hits. A holder that accepts does not end the loop, so the
            // others still get their release.
            c->guiInput(event, canvasTransformOf(*c).inverse().apply(event.position));
            if (c->mouseFilter() == MouseFilter::Stop) event.accept();
        }
    } else {
        // Drops holders left from an earlier press that saw no release.
        if (event.isPress()) pointer.pressHolders.clear();
        for (const Hit& h : hits) {
            Control* c = asControl(h.node);
            if (!c) continue;
            const NodeRef<Control> ref(c);
            // Recorded before guiInput(), so a passing control above a stopping one holds the
            // press along with it; controls below the stopping one do not.
            if (event.isPress()) pointer.pressHolders.push_back(ref);
            c->guiInput(event, localPoint(h, event.position));
            // A control freed by its own handler counts as having consumed the event. The
            // reference must be tested first, because c would then dangle.
            if (!ref || c->mouseFilter() == MouseFilter::Stop) {
                event.accept();
                break;
            }
        }
    }

    // 2. Unhandled-input receivers.
    if (!event.handled) tree_.deliverUnhandledInput(event);

    // 3. Areas, topmost first.
    if (!event.handled) {
        // Local points and references are collected before any area is called, since one area's
        // handler may free or remove another.
        std::vector<std::pair<NodeRef<Area>, Vec2>> targets;
        for (const Hit& h : hits)
            if (Area* a = asArea(h.node))
                targets.emplace_back(NodeRef<Area>(a), localPoint(h, event.position));
        for (auto& [ref, local] : targets) {
            if (event.handled) break;
            if (Area* a = ref.get(); a && a->isInsideTree()) a->inputEvent(event, local);
        }
    }

    // A finger that lifts hovers nothing any more.
    if (event.touch && event.isRelease()) {
        updateHover(pointer, {}, event, true);
        // Erasing comes last because `pointer` refers to this map entry.
        pointers_.erase(event.pointerId);
    }
}

}  // namespace engine

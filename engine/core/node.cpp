/*
 * Keeps the tree of nodes and lets them reach each other by name. A parent owns its children in an
 * ordered vector and indexes them by name in a map, and the two must change together. Adding below
 * a node that is in a tree runs enter through the whole subtree and then ready; removing runs exit
 * before the link is cut. Calls and properties are resolved through the ClassInfo tables, and an
 * emitted signal ends in call() on its targets. Handlers can change children, connections or the
 * node itself, so the code that runs them has to look at its state again afterwards.
 */
#include "engine/core/node.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"

namespace engine {

const ClassInfo& Node::staticClassInfo() {
    // Built on the first call; derived tables point to it, so it must be a static object.
    static const ClassInfo info = ClassInfo::makeRoot<Node>("Node", [](ClassInfo& c) {
        c.property("name", &Node::name, &Node::setName);
        c.property("visible", &Node::isVisible, &Node::setVisible);
        c.bind("show", &Node::show);
        c.bind("hide", &Node::hide);
        c.bind("queue_free", &Node::queueFree);
        c.signal("visibility_changed");
        c.signal("tree_exiting");
    });
    return info;
}

Node::Node(std::string name) : name_(std::move(name)), anchor_(std::make_shared<NodeAnchor>()) {
    anchor_->node = this;
}

Node::~Node() {
    // Whoever still holds the anchor sees null from here on, even while the children are being
    // destroyed.
    anchor_->node = nullptr;
    // Children go first, deepest last-added first, while their parent is still whole.
    while (!children_.empty()) {
        // The name is read from the child, so its map entry has to go before the child does.
        childrenByName_.erase(children_.back()->name_);
        children_.pop_back();
    }
}

void Node::setName(std::string name) {
    if (name.empty() || name == name_) return;
    if (parent_ && parent_->findChild(name)) {
        logWarning("node name '" + name + "' is taken under " + parent_->path() + "; keeping '" + name_ +
                   "'");
        return;
    }
    // The map is keyed by name: the entry must be removed under the old name before that is
    // overwritten.
    if (parent_) parent_->childrenByName_.erase(name_);
    name_ = std::move(name);
    if (parent_) parent_->childrenByName_.emplace(name_, this);
}

Node& Node::addChild(std::unique_ptr<Node> child) {
    // The child must not be null. The reference stays valid after the move below, because only the
    // ownership moves.
    Node& added = *child;
    if (added.name_.empty()) added.name_ = added.classInfo().name();
    if (findChild(added.name_)) {
        // Sibling names stay unique so that paths stay unambiguous.
        const std::string base = added.name_;
        // Numbers start at 2: a second "Enemy" becomes "Enemy2", the third "Enemy3".
        int n = 2;
        while (findChild(base + std::to_string(n))) ++n;
        added.name_ = base + std::to_string(n);
    }
    added.parent_ = this;
    childrenByName_.emplace(added.name_, &added);
    children_.push_back(std::move(child));
    added.placementChanged();
    if (tree_) {
        // The child is fully linked and named by now, so its handlers can use path() and its
        // parent. The whole subtree enters before the first ready() runs.
        added.propagateEnter(tree_);
        added.propagateReady();
        tree_->markProcessListDirty();
        tree_->requestRedraw();
    }
    return added;
}

std::unique_ptr<Node> Node::removeChild(Node& child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    // Only direct children are found; for any other node the caller gets null and nothing changes.
    if (it == children_.end()) return nullptr;
    if (tree_) {
        // Runs while the child is still linked, so exit handlers can still reach the parent and
        // the tree.
        child.propagateExit();
        tree_->markProcessListDirty();
        tree_->requestRedraw();
    }
    // Find again: exit handlers may have reordered the children.
    it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    childrenByName_.erase(owned->name_);
    owned->parent_ = nullptr;
    owned->placementChanged();
    // Ownership goes to the caller: dropping the result destroys the subtree, keeping it allows
    // adding it elsewhere.
    return owned;
}

void Node::moveChild(Node& child, std::size_t toIndex) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return;
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    // The index counts the list without the child. In [a, b, c], moving a to 1 gives [b, a, c],
    // and any index of 2 or more puts it last. The name map does not depend on order and stays as
    // it is.
    toIndex = std::min(toIndex, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(toIndex), std::move(owned));
    if (tree_) {
        tree_->noteChildrenReordered();
        tree_->markProcessListDirty();
        tree_->requestRedraw();
    }
}

Node* Node::findChild(std::string_view name) const {
    const auto found = childrenByName_.find(name);
    return found == childrenByName_.end() ? nullptr : found->second;
}

std::size_t Node::indexInParent() const {
    // 0 is also the index of a first child, so the result alone does not tell a root apart.
    if (!parent_) return 0;
    for (std::size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return i;
    return 0;
}

Node* Node::getNode(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Node* current = this;
    if (path.front() == '/') {
        while (current->parent_) current = current->parent_;
        path.remove_prefix(1);
        const auto slash = path.find('/');
        const std::string_view first = path.substr(0, slash);
        // An absolute path starts with the root's own name, in the form path() produces:
        // "/Main/UI" from any node climbs to the root, checks "Main" and then looks for "UI".
        if (first != current->name_) return nullptr;
        if (slash == std::string_view::npos) return const_cast<Node*>(current);
        path.remove_prefix(slash + 1);
    }
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (part == "..") {
            // Above the root this becomes null, and the check below ends the search.
            current = current->parent_;
        } else if (!part.empty() && part != ".") {
            current = current->findChild(part);
        }
        // Empty parts and "." leave the node unchanged, so "UI//Label" and "UI/Label/" both lead
        // to Label.
        if (!current) return nullptr;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Node*>(current);
}

std::string Node::path() const {
    if (!parent_) return "/" + name_;
    return parent_->path() + "/" + name_;
}

Node& Node::root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return *n;
}

bool Node::isAncestorOf(const Node& other) const {
    // Starts at the parent, so a node is not its own ancestor.
    for (const Node* n = other.parent_; n; n = n->parent_)
        if (n == this) return true;
    return false;
}

void Node::addToGroup(std::string group) {
    if (!isInGroup(group)) groups_.push_back(std::move(group));
}

void Node::removeFromGroup(std::string_view group) {
    std::erase_if(groups_, [&](const std::string& g) { return g == group; });
}

bool Node::isInGroup(std::string_view group) const {
    return std::find(groups_.begin(), groups_.end(), group) != groups_.end();
}

void Node::setVisible(bool visible) {
    // Setting the same value again causes no redraw and no signal.
    if (visible_ == visible) return;
    visible_ = visible;
    markDirty();
    visibilityChanged();
    emitSignal("visibility_changed");
}

bool Node::isVisibleInTree() const {
    // One hidden ancestor is enough to hide the node, whatever its own flag says.
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

void Node::setProcess(bool enabled) {
    if (processing_ == enabled) return;
    processing_ = enabled;
    if (tree_) tree_->markProcessListDirty();
}

void Node::setProcessUnhandledInput(bool enabled) {
    unhandledInput_ = enabled;
}

void Node::queueFree() {
    // Repeated calls are normal, for example from two handlers; only the first one reaches the
    // tree.
    if (queuedForDeletion_) return;
    if (!tree_) {
        logWarning("queueFree on " + path() + ", which is not in the tree: ignored");
        return;
    }
    queuedForDeletion_ = true;
    tree_->queueFree(*this);
}

void Node::callDeferred(std::function<void()> fn) {
    if (!tree_) {
        logWarning("deferred call on " + path() + ", which is not in the tree: dropped");
        return;
    }
    tree_->callDeferred(this, std::move(fn));
}

void Node::callDeferred(std::string method, VariantList args) {
    // The method name is looked up when the deferred call runs, not now; the arguments are stored
    // with it until then.
    callDeferred([this, method = std::move(method), args = std::move(args)] { call(method, args); });
}

Variant Node::call(std::string_view method, const VariantList& args) {
    // classInfo() is virtual, so the search starts at the node's real class.
    const MethodBinding* binding = classInfo().findMethod(method);
    if (!binding) {
        // An unknown method is not an error for the caller: it is noted on the tree and the result
        // is null.
        if (tree_) tree_->noteMissingMethod(classInfo().name(), method);
        return {};
    }
    return binding->invoke(*this, args);
}

bool Node::set(std::string_view property, const Variant& value) {
    const PropertyBinding* binding = classInfo().findProperty(property);
    // Names without a binding go to setExtra, whose result tells whether the value was taken.
    if (!binding) return setExtra(property, value);
    binding->set(*this, value);
    return true;
}

Variant Node::get(std::string_view property) const {
    const PropertyBinding* binding = classInfo().findProperty(property);
    if (binding) return binding->get(*this);
    return getExtra(property).value_or(Variant());
}

void Node::connect(std::string signal, Node& target, std::string method, VariantList boundArgs,
                   bool oneShot) {
    // Signal, target and method identify a connection. Connecting the same three again with other
    // bound arguments or another oneShot changes nothing.
    if (isConnected(signal, target, method)) return;
    connections_.push_back(
        {std::move(signal), NodeRef<Node>(&target), std::move(method), std::move(boundArgs), oneShot});
}

void Node::disconnect(std::string_view signal, const Node& target, std::string_view method) {
    std::erase_if(connections_, [&](const Connection& c) {
        return c.signal == signal && c.target.get() == &target && c.method == method;
    });
}

bool Node::isConnected(std::string_view signal, const Node& target, std::string_view method) const {
    return std::any_of(connections_.begin(), connections_.end(), [&](const Connection& c) {
        return c.signal == signal && c.target.get() == &target && c.method == method;
    });
}

bool Node::hasListeners(std::string_view signal) const {
    // Connections whose target has been destroyed do not count, even before emitSignal sweeps them
    // out.
    return std::any_of(connections_.begin(), connections_.end(),
                       [&](const Connection& c) { return c.signal == signal && c.target; });
}

void Node::emitSignal(std::string_view signal, const VariantList& args) {
    if (connections_.empty()) return;
    // Handlers may connect, disconnect or free things: work on a copy and re-check liveness.
    const std::vector<Connection> snapshot = connections_;
    // Tells after each handler whether this node still exists.
    const NodeRef<Node> self(this);
    for (const Connection& c : snapshot) {
        if (c.signal != signal) continue;
        Node* target = c.target.get();
        if (!target) continue;
        // Disconnected before the call, so a handler that emits the same signal again does not run
        // twice, and one that connects itself again keeps the new connection.
        if (c.oneShot) disconnect(c.signal, *target, c.method);
        VariantList all = args;
        // The signal's own arguments come first: emitting with [5] on a connection bound to
        // ["door"] calls the method with 5, "door".
        all.insert(all.end(), c.boundArgs.begin(), c.boundArgs.end());
        target->call(c.method, all);
        // A handler destroyed this node; touching connections_ now would read freed memory.
        if (!self) return;
    }
    std::erase_if(connections_, [](const Connection& c) { return !c.target; });
}

std::string Node::handlerName(std::string_view nodeName, std::string_view signal) {
    // "Button" and "pressed" give "_on_Button_pressed".
    std::string out = "_on_";
    out += nodeName;
    out += '_';
    out += signal;
    return out;
}

void Node::markDirty() const {
    if (tree_) tree_->requestRedraw();
}

void Node::propagateEnter(SceneTree* tree) {
    // Set before enterTree(), which may need the tree; parents enter before their children.
    tree_ = tree;
    enterTree();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->propagateEnter(tree);
}

void Node::propagateReady() {
    // Children become ready before their parent, whose ready() can rely on them. Going by index
    // matters, since a ready() that adds children can reallocate the vector.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->propagateReady();
    // The flag is never cleared here, so a node taken out and added again enters the tree again
    // but does not get a second ready().
    if (!ready_) {
        ready_ = true;
        ready();
    }
}

void Node::propagateExit() {
    // Emitted first, while this node and everything below it still belong to the tree.
    emitSignal("tree_exiting");
    for (std::size_t i = children_.size(); i-- > 0;) {
        // A handler may have removed children meanwhile, so the index is checked again against the
        // current size.
        if (i < children_.size()) children_[i]->propagateExit();
    }
    exitTree();
    // Cleared last, so exitTree() can still use the tree.
    tree_ = nullptr;
}

}  // namespace engine

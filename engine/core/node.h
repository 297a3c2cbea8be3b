#pragma once
// The node tree: every thing in the game is a named node with owned children.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/class_info.h"
#include "engine/core/variant.h"

namespace engine {

class SceneTree;
struct InputEvent;

// Shared between a node and its weak handles; the node clears it when it dies.
struct NodeAnchor {
    Node* node = nullptr;
};

// A weak handle: becomes null when its node is freed.
template <typename T>
class NodeRef {
  public:
    NodeRef() = default;
    NodeRef(std::nullptr_t) {}
    NodeRef(T* node);  // defined below Node
    T* get() const { return anchor_ ? static_cast<T*>(anchor_->node) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { anchor_.reset(); }

  private:
    std::shared_ptr<NodeAnchor> anchor_;
};

class Node {
  public:
    static const ClassInfo& staticClassInfo();
    virtual const ClassInfo& classInfo() const { return staticClassInfo(); }

    explicit Node(std::string name = "Node");
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // --- identity and structure ---
    const std::string& name() const { return name_; }
    void setName(std::string name);
    Node* parent() const { return parent_; }
    SceneTree* tree() const { return tree_; }
    bool isInsideTree() const { return tree_ != nullptr; }
    bool isReady() const { return ready_; }

    Node& addChild(std::unique_ptr<Node> child);
    template <typename T, typename... Args>
    T& addChild(Args&&... args) {
        return static_cast<T&>(addChild(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // Detaches a child and hands it back; the caller decides whether it lives on.
    std::unique_ptr<Node> removeChild(Node& child);
    void moveChild(Node& child, std::size_t toIndex);

    std::size_t childCount() const { return children_.size(); }
    Node* child(std::size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    Node* firstChild() const { return child(0); }
    Node* findChild(std::string_view name) const;
    std::size_t indexInParent() const;
    template <typename F>
    void forEachChild(F&& f) const {
        for (const auto& c : children_) f(*c);
    }

    // Paths: "a/b", "../x", "." and absolute "/root/a/b". Null when nothing is found.
    Node* getNode(std::string_view path) const;
    template <typename T>
    T* getNodeAs(std::string_view path) const {
        Node* n = getNode(path);
        return n && n->classInfo().isA(T::staticClassInfo()) ? static_cast<T*>(n) : nullptr;
    }
    std::string path() const;
    Node& root();
    bool isAncestorOf(const Node& other) const;

    // --- groups ---
    void addToGroup(std::string group);
    void removeFromGroup(std::string_view group);
    bool isInGroup(std::string_view group) const;
    const std::vector<std::string>& groups() const { return groups_; }

    // --- visibility and processing ---
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool isVisibleInTree() const;
    bool isProcessing() const { return processing_; }
    void setProcess(bool enabled);
    bool isReceivingUnhandledInput() const { return unhandledInput_; }
    void setProcessUnhandledInput(bool enabled);

    // --- lifetime ---
    // Frees the node at the end of the current frame; safe from inside its own handlers.
    void queueFree();
    bool isQueuedForDeletion() const { return queuedForDeletion_; }
    void callDeferred(std::function<void()> fn);
    void callDeferred(std::string method, VariantList args = {});

    // --- calls, properties and events by name ---
    bool hasMethod(std::string_view method) const { return classInfo().findMethod(method) != nullptr; }
    // A call of a method the node does not have does nothing and returns null.
    Variant call(std::string_view method, const VariantList& args = {});
    bool hasProperty(std::string_view property) const {
        return classInfo().findProperty(property) != nullptr || getExtra(property).has_value();
    }
    bool set(std::string_view property, const Variant& value);
    Variant get(std::string_view property) const;

    // Events: handlers are methods of the target, called by name with the event's arguments. Connecting
    // a handler that is already connected changes nothing.
    void connect(std::string signal, Node& target, std::string method, VariantList boundArgs = {},
                 bool oneShot = false);
    void disconnect(std::string_view signal, const Node& target, std::string_view method);
    bool isConnected(std::string_view signal, const Node& target, std::string_view method) const;
    // Whether a live handler listens to the event.
    bool hasListeners(std::string_view signal) const;
    void emitSignal(std::string_view signal, const VariantList& args = {});
    // The conventional handler name: _on_<Node>_<event>.
    static std::string handlerName(std::string_view nodeName, std::string_view signal);

    std::shared_ptr<NodeAnchor> anchor() const { return anchor_; }

    // Drawing changed: the frame loop redraws on the next frame.
    void markDirty() const;

    // What places this node changed (it moved in the tree, or it or an ancestor moved on the
    // canvas): placements cached below it are stale. Nodes without a place pass it on.
    virtual void placementChanged() {
        for (const auto& c : children_) c->placementChanged();
    }

  protected:
    // Overridable notifications.
    virtual void enterTree() {}
    virtual void exitTree() {}
    virtual void ready() {}
    virtual void process(double /*dt*/) {}
    virtual void unhandledInput(InputEvent& /*event*/) {}
    virtual void visibilityChanged() {}
    // Properties beyond the class table (a record of fields known by name only). Both answer
    // whether the name was theirs.
    virtual bool setExtra(std::string_view /*property*/, const Variant& /*value*/) { return false; }
    virtual std::optional<Variant> getExtra(std::string_view /*property*/) const { return std::nullopt; }

  private:
    friend class SceneTree;
    void propagateEnter(SceneTree* tree);
    void propagateReady();
    void propagateExit();

    struct Connection {
        std::string signal;
        NodeRef<Node> target;
        std::string method;
        VariantList boundArgs;
        bool oneShot = false;
    };

    std::string name_;
    Node* parent_ = nullptr;
    SceneTree* tree_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    // The children by name, so that a lookup or an insertion among many siblings stays cheap. The keys
    // view the children's own names; a rename updates its parent's index.
    std::unordered_map<std::string_view, Node*> childrenByName_;
    std::vector<std::string> groups_;
    std::vector<Connection> connections_;
    std::shared_ptr<NodeAnchor> anchor_;
    bool visible_ = true;
    bool processing_ = false;
    bool unhandledInput_ = false;
    bool ready_ = false;
    bool queuedForDeletion_ = false;
};

template <typename T>
NodeRef<T>::NodeRef(T* node) : anchor_(node ? node->anchor() : nullptr) {}

}  // namespace engine

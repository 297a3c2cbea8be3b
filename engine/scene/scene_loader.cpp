/*
 * Turns scene JSON into a tree of nodes, or into an error text that names the file and the node.
 * The load functions obtain a document, from disk, from a string or from a ParsedScene made
 * earlier by parse, and pass it to build. There a Context creates nodes depth first and puts
 * animations and connections aside until that file's tree is complete. An instance goes back
 * through loadFile with the same stack of open files, which catches circles and bounds the depth.
 * Inside build, faults travel as exceptions; its callers get them as a SceneLoadResult without a
 * root.
 */
#include "engine/scene/scene_loader.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/animation.h"
#include "engine/core/timer.h"
#include "engine/resources/asset_path.h"
#include "engine/scene/json_nesting.h"
#include "engine/scene/json_variant.h"

namespace engine {

using nlohmann::json;

namespace {

// Counts the files open along one chain of instances, the first included: a sixteenth still loads,
// a seventeenth is refused. parse uses the same bound for its levels.
constexpr std::size_t kMaxInstanceDepth = 16;
// Children nested in one file; real scenes use a handful. With the instance bound this keeps every
// walk of the tree far from the end of the stack.
constexpr int kMaxNodeDepth = 64;

// The reader's bound, checked before parsing: a deeper text is refused as it stands.
std::string nestingProblem(std::string_view text) {
    if (jsonNestingDepth(text) <= kMaxJsonNesting) return {};
    return "nests deeper than " + std::to_string(kMaxJsonNesting) + " levels of lists and objects";
}

// Carries the node's path apart from the message, so that build can put the file name before both.
struct SceneError : std::runtime_error {
    SceneError(const std::string& nodePath, const std::string& message)
        : std::runtime_error(message), nodePath(nodePath) {}
    std::string nodePath;
};

const char* jsonTypeName(const json& v) {
    return v.type_name();
}

// An empty parent means the top of the file, so the root's path gets no leading slash: "" and
// "Main" give "Main", then "Main" and "Door" give "Main/Door".
std::string joinPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// Refuses a misspelt key instead of ignoring it. A key newly read by buildNode must be added to
// this list too, or scenes that use it will not load.
void checkKeys(const json& desc, const std::string& nodePath) {
    static const char* const kAllowed[] = {"name",     "type",   "instance",   "props",      "groups",
                                           "children", "timers", "animations", "connections"};
    for (const auto& [key, value] : desc.items()) {
        (void)value;
        if (std::find(std::begin(kAllowed), std::end(kAllowed), key) == std::end(kAllowed))
            throw SceneError(nodePath, "unknown key '" + key + "'");
    }
}

// Each value is converted to the type its property binding declares, so [1, 2] becomes a vector
// for a vector property but stays a list for a list property. On a throw the earlier properties
// are already set, which does no harm since the unfinished node is discarded.
void applyProps(Node& node, const json& props, const std::string& nodePath) {
    if (!props.is_object()) throw SceneError(nodePath, "\"props\" must be an object");
    // A json object iterates in key order, not in the order of the file, so properties are set
    // alphabetically; a setter cannot count on the written order.
    for (const auto& [key, value] : props.items()) {
        const PropertyBinding* binding = node.classInfo().findProperty(key);
        if (!binding)
            throw SceneError(nodePath, "unknown property '" + key + "' on " + node.classInfo().name());
        auto converted = variantFromJsonAs(value, binding->type);
        if (!converted)
            throw SceneError(nodePath, "property '" + key + "' wants a " + Variant::typeName(binding->type) +
                                           ", not " + jsonTypeName(value));
        binding->set(node, *converted);
    }
}

// Timers are child nodes in short form: apart from "name", each key in the description is set as a
// property of the Timer.
void addTimers(Node& node, const json& timers, const std::string& nodePath) {
    if (!timers.is_array()) throw SceneError(nodePath, "\"timers\" must be a list");
    for (const auto& desc : timers) {
        if (!desc.is_object() || !desc.contains("name") || !desc["name"].is_string())
            throw SceneError(nodePath, "a timer needs a \"name\"");
        auto timer = std::make_unique<Timer>(desc["name"].get<std::string>());
        const std::string timerPath = joinPath(nodePath, timer->name());
        // Tested before the timer is added, so a clash with an earlier timer, or with a child that
        // came with an instance, is reported under the timer's path.
        if (node.findChild(timer->name())) throw SceneError(timerPath, "two children share this name");
        // Works on a copy, because the document is const and may be shared with later loads; the
        // name was used up by the constructor and must not reach applyProps.
        json props = desc;
        props.erase("name");
        applyProps(*timer, props, timerPath);
        node.addChild(std::move(timer));
    }
}

// Work left for after the tree is built. Both pointers are borrowed: the node is owned by the
// tree, and its address survives being moved into its parent; desc points into the document, which
// outlives the build call.
struct PendingNodeData {
    Node* node;
    const json* desc;
    std::string nodePath;
};

double requireNumber(const json& v, const std::string& nodePath, const std::string& what) {
    if (!v.is_number()) throw SceneError(nodePath, what + " must be a number");
    return v.get<double>();
}

// Builds one track and checks it against the tree, so it can run only when the nodes it names
// exist. `where` names the animation and track in messages. A value of the wrong JSON type in
// desc.value throws json's own exception, which build turns into an error as well.
AnimationTrack buildTrack(AnimationPlayer& player, const json& desc, const std::string& nodePath,
                          const std::string& where) {
    if (!desc.is_object()) throw SceneError(nodePath, where + " must be an object");
    AnimationTrack track;
    const std::string kind = desc.value("type", "");
    track.path = desc.value("path", ".");
    if (!desc.contains("keys") || !desc["keys"].is_array())
        throw SceneError(nodePath, where + " needs \"keys\"");

    // Track paths start from the player's root node, not from the player itself. That root may lie
    // above or beside the player, which is why tracks wait for the whole tree.
    Node* root = player.getNode(player.rootPath());
    if (!root) throw SceneError(nodePath, "animation root '" + player.rootPath() + "' not found");
    const bool absolute = !track.path.empty() && track.path.front() == '/';
    // An absolute path is not looked up here, since this file's tree may later hang inside a
    // larger one. Its target stays null, and the property and method checks below are skipped.
    Node* target = absolute ? nullptr : root->getNode(track.path);
    if (!absolute && !target) throw SceneError(nodePath, where + ": no node at '" + track.path + "'");

    if (kind == "property") {
        track.kind = AnimationTrack::Kind::Property;
        track.property = desc.value("property", "");
        const std::string interpolation = desc.value("interpolation", "discrete");
        if (interpolation != "discrete" && interpolation != "linear")
            throw SceneError(nodePath, where + ": interpolation is \"discrete\" or \"linear\"");
        track.interpolated = interpolation == "linear";
        // Null accepts whatever the key holds. With an unresolved target a key value of [1, 2]
        // therefore stays a list, while a known vector property makes it a vector.
        Variant::Type expected = Variant::Type::Null;
        if (target) {
            const PropertyBinding* binding = target->classInfo().findProperty(track.property);
            if (!binding)
                throw SceneError(nodePath, where + ": unknown property '" + track.property + "' on " +
                                               target->classInfo().name());
            expected = binding->type;
        }
        for (const auto& key : desc["keys"]) {
            if (!key.is_array() || key.size() != 2)
                throw SceneError(nodePath, where + ": a key is [time, value]");
            auto value = variantFromJsonAs(key[1], expected);
            if (!value)
                throw SceneError(nodePath, where + ": key value for '" + track.property + "' wants a " +
                                               Variant::typeName(expected));
            track.keys.push_back({requireNumber(key[0], nodePath, where + ": key time"), std::move(*value)});
        }
    } else if (kind == "method") {
        track.kind = AnimationTrack::Kind::Method;
        for (const auto& key : desc["keys"]) {
            if (!key.is_array() || key.size() < 2 || key.size() > 3 || !key[1].is_string())
                throw SceneError(nodePath, where + ": a call is [time, \"method\", [args]]");
            MethodKey call;
            call.time = requireNumber(key[0], nodePath, where + ": call time");
            call.method = key[1].get<std::string>();
            if (key.size() == 3) {
                if (!key[2].is_array()) throw SceneError(nodePath, where + ": call arguments must be a list");
                // Arguments have no declared type, so they convert generically: a pair of numbers
                // arrives as a list, not as a vector.
                call.args = variantFromJson(key[2]).toList();
            }
            if (target && !target->hasMethod(call.method))
                throw SceneError(nodePath, where + ": calls unknown method '" + call.method + "' on " +
                                               target->classInfo().name());
            track.calls.push_back(std::move(call));
        }
    } else {
        throw SceneError(nodePath, where + ": track type is \"property\" or \"method\"");
    }
    return track;
}

void buildAnimations(const PendingNodeData& pending) {
    // The cast is unchecked; it holds because buildNode queues a node here only after isA has
    // confirmed an AnimationPlayer.
    auto& player = static_cast<AnimationPlayer&>(*pending.node);
    const json& list = *pending.desc;
    if (!list.is_array()) throw SceneError(pending.nodePath, "\"animations\" must be a list");
    for (const auto& desc : list) {
        if (!desc.is_object() || !desc.contains("name") || !desc["name"].is_string())
            throw SceneError(pending.nodePath, "an animation needs a \"name\"");
        Animation anim;
        anim.name = desc["name"].get<std::string>();
        // The default is given as json so that value() returns the raw element. A wrong type then
        // reaches requireNumber and its message with the node path, instead of throwing inside
        // value().
        anim.length = requireNumber(desc.value("length", json(1.0)), pending.nodePath, "animation length");
        if (anim.length < 0.0)
            throw SceneError(pending.nodePath, "animation '" + anim.name + "' has a negative length");
        const json loop = desc.value("loop", json(false));
        if (!loop.is_boolean())
            throw SceneError(pending.nodePath, "animation \"loop\" must be true or false");
        anim.loop = loop.get<bool>();
        anim.fps = requireNumber(desc.value("fps", json(0.0)), pending.nodePath, "animation fps");
        if (anim.fps < 0.0)
            throw SceneError(pending.nodePath, "animation '" + anim.name + "' has a negative fps");
        const json tracks = desc.value("tracks", json::array());
        if (!tracks.is_array()) throw SceneError(pending.nodePath, "animation \"tracks\" must be a list");
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            const std::string where = "animation '" + anim.name + "' track " + std::to_string(i);
            anim.tracks.push_back(buildTrack(player, tracks[i], pending.nodePath, where));
        }
        player.addAnimation(std::move(anim));
    }
}

// The node that holds the list is the receiver, and "from" leads from it to the sender. Both the
// signal and the handler are checked now, so a wrong name fails the load rather than the first
// emission.
void buildConnections(const PendingNodeData& pending) {
    const json& list = *pending.desc;
    if (!list.is_array()) throw SceneError(pending.nodePath, "\"connections\" must be a list");
    Node& target = *pending.node;
    for (const auto& desc : list) {
        if (!desc.is_object() || !desc.contains("signal") || !desc["signal"].is_string())
            throw SceneError(pending.nodePath, "a connection needs a \"signal\"");
        const std::string signal = desc["signal"].get<std::string>();
        const std::string from = desc.value("from", ".");
        Node* source = target.getNode(from);
        if (!source) throw SceneError(pending.nodePath, "connection source '" + from + "' not found");
        if (!source->classInfo().hasSignal(signal))
            throw SceneError(pending.nodePath,
                             source->classInfo().name() + " '" + from + "' has no event '" + signal + "'");
        // Without "method" the handler's name is derived from the sender's node name and the
        // signal, so renaming the sender changes which method is looked for.
        const std::string method = desc.value("method", Node::handlerName(source->name(), signal));
        if (!target.hasMethod(method))
            throw SceneError(pending.nodePath,
                             "handler '" + method + "' does not exist on " + target.classInfo().name());
        VariantList binds;
        if (desc.contains("binds")) binds = variantFromJson(desc["binds"]).toList();
        source->connect(signal, target, method, std::move(binds));
    }
}

}  // namespace

// The state of one build call. The stack and the parsed files are shared with the whole load, but
// the two lists belong to this file alone, so an instanced file finishes its own tracks and
// connections before it is handed to the outer tree.
struct SceneLoader::Context {
    const SceneLoader& loader;
    const std::string& file;
    std::vector<std::string>& stack;
    const ParsedScene* parsed;  // files parsed ahead, or null
    std::vector<PendingNodeData> animations;
    std::vector<PendingNodeData> connections;

    std::unique_ptr<Node> buildNode(const json& desc, const std::string& parentPath, int depth);
};

// Returns the finished subtree unattached; the caller checks its name and adds it. A throw at a
// deeper level releases what was built so far through the unique_ptrs.
std::unique_ptr<Node> SceneLoader::Context::buildNode(const json& desc, const std::string& parentPath,
                                                      int depth) {
    const bool isRoot = depth == 0;
    if (!desc.is_object()) throw SceneError(parentPath, "a node must be an object");
    // The root has depth 0 and each instanced file starts again at 0, so the bound applies per
    // file.
    if (depth > kMaxNodeDepth)
        throw SceneError(parentPath,
                         "children nest deeper than " + std::to_string(kMaxNodeDepth) + " levels");
    std::string name;
    if (desc.contains("name")) {
        if (!desc["name"].is_string() || desc["name"].get<std::string>().empty())
            throw SceneError(parentPath, "\"name\" must be a non-empty text");
        name = desc["name"].get<std::string>();
        // A slash separates the names in a node path, so a name containing one would read as two
        // nodes.
        if (name.find('/') != std::string::npos || name == "." || name == "..")
            throw SceneError(parentPath, "node name '" + name + "' is not allowed");
    } else if (!isRoot) {
        throw SceneError(parentPath, "a child node needs a \"name\"");
    }
    const std::string nodePath = joinPath(parentPath, name.empty() ? std::string("(root)") : name);
    checkKeys(desc, nodePath);

    std::unique_ptr<Node> node;
    if (desc.contains("instance")) {
        if (!desc["instance"].is_string()) throw SceneError(nodePath, "\"instance\" must be a scene path");
        const std::string sub = desc["instance"].get<std::string>();
        // Passing the same stack makes the new file see the files that are open above it. Errors
        // chain outwards, for example "main.json: Main/Door: instance 'door.json': door.json:
        // cannot be read".
        SceneLoadResult inner = loader.loadFile(sub, stack, parsed);
        if (!inner) throw SceneError(nodePath, "instance '" + sub + "': " + inner.error);
        node = std::move(inner.root);
        // Beside an instance, "type" creates nothing; it only asserts the class of the instanced
        // root, and a value that is not a string fails the comparison too.
        if (desc.contains("type") && desc["type"] != node->classInfo().name())
            throw SceneError(nodePath, "instance '" + sub + "' is a " + node->classInfo().name() + ", not " +
                                           desc["type"].dump());
    } else {
        if (!desc.contains("type") || !desc["type"].is_string())
            throw SceneError(nodePath, "a node needs a \"type\" or an \"instance\"");
        const std::string typeName = desc["type"].get<std::string>();
        const ClassInfo* info = loader.types_.find(typeName);
        if (!info) throw SceneError(nodePath, "unknown type '" + typeName + "'");
        node = info->create();
        if (!node) throw SceneError(nodePath, "type '" + typeName + "' cannot be placed in a scene");
    }
    if (!name.empty())
        node->setName(name);
    else
        name = node->name();

    // Comes after the instance is loaded, so these values override those the inner file set on its
    // root.
    if (desc.contains("props")) applyProps(*node, desc["props"], nodePath);
    if (desc.contains("groups")) {
        if (!desc["groups"].is_array()) throw SceneError(nodePath, "\"groups\" must be a list of names");
        for (const auto& g : desc["groups"]) {
            if (!g.is_string()) throw SceneError(nodePath, "\"groups\" must be a list of names");
            node->addToGroup(g.get<std::string>());
        }
    }
    if (desc.contains("timers")) addTimers(*node, desc["timers"], nodePath);
    if (desc.contains("children")) {
        if (!desc["children"].is_array()) throw SceneError(nodePath, "\"children\" must be a list");
        // childSpec must stay a reference: the pending lists keep addresses inside it, and a copy
        // would be gone before they are used.
        for (const auto& childSpec : desc["children"]) {
            auto child = buildNode(childSpec, nodePath, depth + 1);
            // For an instance the node already has the children of its own file, so added ones
            // must differ from those and from the timers above.
            if (node->findChild(child->name()))
                throw SceneError(joinPath(nodePath, child->name()), "two children share this name");
            node->addChild(std::move(child));
        }
    }
    if (desc.contains("animations")) {
        if (!node->classInfo().isA(AnimationPlayer::staticClassInfo()))
            throw SceneError(nodePath, "only an AnimationPlayer holds \"animations\"");
        animations.push_back({node.get(), &desc["animations"], nodePath});
    }
    if (desc.contains("connections")) connections.push_back({node.get(), &desc["connections"], nodePath});
    return node;
}

// Reads every file from disk as it is reached, since no parsed files are passed on.
SceneLoadResult SceneLoader::load(const std::string& relativePath) const {
    std::vector<std::string> stack;
    return loadFile(relativePath, stack, nullptr);
}

// The parsed scene is only read, so it can be loaded again for a second tree.
SceneLoadResult SceneLoader::load(const ParsedScene& parsed) const {
    std::vector<std::string> stack;
    return loadFile(parsed.path, stack, &parsed);
}

SceneLoadResult SceneLoader::loadFromString(const std::string& text, const std::string& fileLabel) const {
    // This path skips loadFile, so the label is put on the stack here. A text that instances its
    // own label is then refused, and the text counts as the first of the sixteen files.
    std::vector<std::string> stack{fileLabel};
    if (const std::string problem = nestingProblem(text); !problem.empty())
        return {nullptr, fileLabel + ": " + problem};
    // Parsing without exceptions gives a discarded value for bad text, which is tested next.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return {nullptr, fileLabel + ": not valid JSON"};
    return build(doc, fileLabel, stack, nullptr);
}

// Returns an empty string on success, else the complete message with the path. `doc` is assigned
// only when the text was parsed.
std::string SceneLoader::readDocument(const std::string& relativePath, json& doc) const {
    const auto file = sceneFile(relativePath);
    if (!file) return relativePath + ": not a path inside the game's resources";
    const auto text = readTextFile(*file);
    if (!text) return relativePath + ": cannot be read";
    if (const std::string problem = nestingProblem(*text); !problem.empty())
        return relativePath + ": " + problem;
    try {
        doc = json::parse(*text);
    } catch (const json::exception& e) {
        // Every reader's complaint is a scene error: a number out of range (1e400) is no parse error.
        return relativePath + ": not valid JSON (" + e.what() + ")";
    }
    return {};
}

SceneLoadResult SceneLoader::loadFile(const std::string& relativePath, std::vector<std::string>& stack,
                                      const ParsedScene* parsed) const {
    // Catches circles: if a instances b and b instances a, the stack holds a and b when a is asked
    // for again.
    if (std::find(stack.begin(), stack.end(), relativePath) != stack.end())
        return {nullptr, relativePath + ": instances itself"};
    if (stack.size() >= kMaxInstanceDepth) return {nullptr, relativePath + ": instances nest too deep"};
    json read;
    const json* doc = nullptr;
    if (parsed) {
        // A problem found by parse is returned as it stands, since its text already starts with
        // the path.
        if (const auto problem = parsed->problems.find(relativePath); problem != parsed->problems.end())
            return {nullptr, problem->second};
        if (const auto done = parsed->documents.find(relativePath); done != parsed->documents.end())
            doc = &done->second;
    }
    // Taken without a parsed scene, and also for a file that the parsed scene neither holds nor
    // lists as a problem.
    if (!doc) {
        if (std::string problem = readDocument(relativePath, read); !problem.empty())
            return {nullptr, std::move(problem)};
        doc = &read;
    }
    // The path stays on the stack only while its own tree is built, so one file may be instanced
    // by several siblings.
    stack.push_back(relativePath);
    SceneLoadResult result = build(*doc, relativePath, stack, parsed);
    stack.pop_back();
    return result;
}

// The path must resolve under the asset root even if the overlay supplies the file. An overlay
// file replaces the one in the root; where the overlay has no regular file, the root's is used.
std::optional<std::filesystem::path> SceneLoader::sceneFile(const std::string& relativePath) const {
    auto file = resolveAssetPath(assetRoot_, relativePath);
    if (!file) return std::nullopt;
    if (!overlay_.empty()) {
        // With an error code a missing overlay file gives false instead of an exception.
        std::error_code ec;
        if (auto over = resolveAssetPath(overlay_, relativePath);
            over && std::filesystem::is_regular_file(*over, ec))
            file = over;
    }
    return file;
}

// Gathers the files breadth first and builds no nodes. A file that fails is recorded under
// problems and the rest goes on; the failure surfaces when a load reaches that instance.
std::shared_ptr<const ParsedScene> SceneLoader::parse(const std::string& relativePath) const {
    auto scene = std::make_shared<ParsedScene>();
    scene->path = relativePath;
    // Each file once, level by level, no deeper than a load reads.
    std::vector<std::string> level{relativePath};
    for (std::size_t depth = 0; depth < kMaxInstanceDepth && !level.empty(); ++depth) {
        std::vector<std::string> next;
        for (const std::string& file : level) {
            // Skips a file met before, whether it loaded or not. This also ends circles: with a
            // and b instancing each other, the second a adds nothing and the next level is empty.
            if (scene->documents.contains(file) || scene->problems.contains(file)) continue;
            json doc;
            if (std::string problem = readDocument(file, doc); !problem.empty()) {
                scene->problems.emplace(file, std::move(problem));
                continue;
            }
            // Must come before the move below, which leaves doc without its contents.
            instancesIn(doc, next);
            scene->documents.emplace(file, std::move(doc));
        }
        level = std::move(next);
    }
    // Needs the full set of documents, because the walk follows instances through them.
    scene->pictures = picturesOf(*scene);
    return scene;
}

// Builds the tree for one document. `doc` must live until the return, since the context keeps
// pointers into it; afterwards the nodes stand on their own values.
SceneLoadResult SceneLoader::build(const json& doc, const std::string& file, std::vector<std::string>& stack,
                                   const ParsedScene* parsed) const {
    Context ctx{*this, file, stack, parsed, {}, {}};
    try {
        std::unique_ptr<Node> root = ctx.buildNode(doc, "", 0);
        // Tracks and connections are checked once the whole tree stands, since they point across it.
        for (const auto& p : ctx.animations) buildAnimations(p);
        for (const auto& p : ctx.connections) buildConnections(p);
        return {std::move(root), {}};
    } catch (const SceneError& e) {
        // The root was declared inside the try block, so the partial tree is already destroyed
        // here.
        return {nullptr, file + ": " + e.nodePath + ": " + e.what()};
    } catch (const json::exception& e) {
        // Reached when a value has the wrong JSON type for value(), such as a number for a
        // connection's "from"; the message then has the file but no node path.
        return {nullptr, file + ": " + e.what()};
    }
}

}  // namespace engine

/*
 * Reads JSON text into a Document and writes it back in one fixed layout. isOpened decides for
 * each value whether it stays inline or spreads over lines, and write sends it to the matching
 * writer, which calls write again for what lies below. All writers append to one string that
 * toCanonicalText owns. Reading also refuses repeated keys, which the parser alone would accept.
 */
#include "tools/scene_format/compact_json.h"

#include <set>
#include <vector>

namespace scene_format {
namespace {

constexpr int kIndentStep = 2;

// Declared ahead because isOpened and holdsOpened call each other.
bool isOpened(const Document& value);

bool holdsOpened(const Document& object) {
    for (const auto& [key, member] : object.items())
        if (isOpened(member)) return true;
    return false;
}

// An array of objects opens one line per element; an object opens when something below it does.
bool isOpened(const Document& value) {
    if (value.is_array()) {
        // Without this an empty list would pass the loop below and be written as opened, with its
        // brackets on separate lines, instead of as [].
        if (value.empty()) return false;
        for (const auto& element : value)
            if (!element.is_object()) return false;
        return true;
    }
    // Numbers, strings and the like are never opened, and an empty object has nothing that could
    // open it.
    return value.is_object() && holdsOpened(value);
}

// Dumped as a JSON string so that quotes in a key are escaped; the false keeps non-ASCII letters
// as they are.
std::string keyText(const std::string& key) {
    return Document(key).dump(-1, ' ', false) + ": ";
}

// Inline text with a space after every comma and colon, for reading.
void writeInline(const Document& value, std::string& out) {
    if (value.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            if (!first) out += ", ";
            first = false;
            out += keyText(key);
            writeInline(member, out);
        }
        out += '}';
    } else if (value.is_array()) {
        out += '[';
        bool first = true;
        for (const auto& element : value) {
            if (!first) out += ", ";
            first = false;
            writeInline(element, out);
        }
        out += ']';
    } else {
        out += value.dump(-1, ' ', false);
    }
}

void write(const Document& value, int indent, std::string& out);

// Expects a non-empty array, which isOpened ensures. At indent 2 the elements start at column 4
// and the closing bracket at column 2.
void writeOpenedArray(const Document& array, int indent, std::string& out) {
    out += "[\n";
    bool first = true;
    for (const auto& element : array) {
        if (!first) out += ",\n";
        first = false;
        out.append(indent + kIndentStep, ' ');
        write(element, indent + kIndentStep, out);
    }
    out += '\n';
    out.append(indent, ' ');
    out += ']';
}

// The inline members first, in their order, then the opened ones, so the first line of a node says
// what the node is.
void writeOpenedObject(const Document& object, int indent, std::string& out) {
    out += '{';
    bool first = true;
    auto separate = [&] {
        if (!first) out += ", ";
        first = false;
    };
    for (const auto& [key, member] : object.items()) {
        if (isOpened(member)) continue;
        separate();
        out += keyText(key);
        writeInline(member, out);
    }
    for (const auto& [key, member] : object.items()) {
        if (!isOpened(member)) continue;
        separate();
        out += keyText(key);
        // The indent stays the same because the key is still on the object's own line; only array
        // elements go deeper.
        write(member, indent, out);
    }
    out += '}';
}

void write(const Document& value, int indent, std::string& out) {
    if (!isOpened(value))
        writeInline(value, out);
    else if (value.is_array())
        writeOpenedArray(value, indent, out);
    else
        writeOpenedObject(value, indent, out);
}

}  // namespace

std::string toCanonicalText(const Document& document) {
    std::string out;
    write(document, 0, out);
    out += '\n';
    return out;
}

bool sameContent(const Document& a, const Document& b) {
    // nlohmann::json sorts object keys, so going through text into that type drops member order
    // while array order still counts.
    return nlohmann::json::parse(a.dump()) == nlohmann::json::parse(b.dump());
}

ParseResult parseDocument(const std::string& text) {
    // A stack with one key set per object still open, so {"x": 1} and {"x": 2} side by side don't
    // clash.
    std::vector<std::set<std::string>> keysOfOpenObjects;
    std::string duplicate;
    auto watchKeys = [&](int, Document::parse_event_t event, Document& parsed) {
        using Event = Document::parse_event_t;
        if (event == Event::object_start) {
            keysOfOpenObjects.emplace_back();
        } else if (event == Event::object_end) {
            if (!keysOfOpenObjects.empty()) keysOfOpenObjects.pop_back();
        } else if (event == Event::key && !keysOfOpenObjects.empty()) {
            const std::string key = parsed.get<std::string>();
            // insert reports false for a key already there; the first repeat found is the one
            // named in the error.
            if (!keysOfOpenObjects.back().insert(key).second && duplicate.empty()) duplicate = key;
        }
        // Returning false would make the parser drop the value.
        return true;
    };
    try {
        Document document = Document::parse(text, watchKeys);
        // Looked at only after a full parse, so a syntax error further on is reported instead of
        // the repeated key.
        if (!duplicate.empty())
            return {std::nullopt, "the key \"" + duplicate + "\" appears twice in one object"};
        return {std::move(document), {}};
    } catch (const Document::exception& e) {
        return {std::nullopt, e.what()};
    }
}

}  // namespace scene_format

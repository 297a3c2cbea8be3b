// The canonical text form of our scene files: compact, one scene node (or timer, connection,
// animation, track) per line, everything else inline. Written so that a change to one node changes
// one line and two people's edits of different nodes merge cleanly.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace scene_format {

// The formatter keeps the members in the order the author wrote them.
using Document = nlohmann::ordered_json;

// The canonical text of a document, ending in a newline.
//
// Rule: an array whose elements are all objects (children, timers, connections, animations, tracks)
// is "opened": each element starts a line of its own, indented two spaces deeper than its array.
// An object that holds an opened array anywhere below it keeps its other members inline on its first
// line and lists its opened members after them. Everything else (props, points, keys of a track,
// colours, lists of numbers) stays inline, however long.
std::string toCanonicalText(const Document& document);

// Whether two documents say the same thing: the order of an object's members does not matter (the
// scene loader reads them by name), everything else does.
bool sameContent(const Document& a, const Document& b);

struct ParseResult {
    std::optional<Document> document;
    std::string error;  // empty when document is set
};

// Parses JSON text; refuses duplicate keys in one object (the loader would keep one of them silently,
// and formatting would drop the other).
ParseResult parseDocument(const std::string& text);

}  // namespace scene_format

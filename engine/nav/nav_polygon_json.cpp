/*
 * Reads walkable areas in three layers, from file to text to JSON value, each passing its result
 * to the next and the last one to makeNavPolygon. Only the JSON's shape and the point count are
 * checked here; the geometry is left to makeNavPolygon. Problems found by these checks come back
 * as error text in the result.
 */
#include "engine/nav/nav_polygon_json.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

namespace engine::nav {

namespace {

// A walkable area of kMaxNavPoints corners is well under a megabyte of text.
constexpr std::uintmax_t kMaxFileBytes = 4u << 20;

NavPolygonResult failure(std::string text) {
    return {std::nullopt, std::move(text)};
}

}  // namespace

NavPolygonResult parseNavPolygon(const nlohmann::json& data) {
    if (!data.is_object()) return failure("a walkable area must be a JSON object with \"outlines\"");
    const auto found = data.find("outlines");
    if (found == data.end()) return failure("the walkable area has no \"outlines\"");
    if (!found->is_array()) return failure("\"outlines\" must be a list of outlines");

    std::vector<Outline> outlines;
    std::size_t total = 0;
    for (std::size_t o = 0; o < found->size(); ++o) {
        const nlohmann::json& outline = (*found)[o];
        const std::string name = "outline " + std::to_string(o);
        if (!outline.is_array()) return failure(name + " must be a list of [x, y] points");
        total += outline.size();
        // Tested before the points of this outline are copied, so an oversized list stops before
        // memory is reserved for it.
        if (total > kMaxNavPoints) {
            return failure("the walkable area has more than " + std::to_string(kMaxNavPoints) + " points");
        }
        Outline points;
        points.reserve(outline.size());
        for (std::size_t k = 0; k < outline.size(); ++k) {
            const nlohmann::json& point = outline[k];
            // The order matters: the size is known to be 2 before point[0] and point[1] are read,
            // as indexing a const JSON array past its end is undefined.
            if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number()) {
                return failure(name + ", point " + std::to_string(k) + " must be [x, y] with two numbers");
            }
            points.push_back({point[0].get<double>(), point[1].get<double>()});
        }
        outlines.push_back(std::move(points));
    }
    return makeNavPolygon(std::move(outlines));
}

NavPolygonResult parseNavPolygonText(std::string_view text) {
    const nlohmann::json data = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, broken text yields a discarded value instead of a throw. Without this
    // test parseNavPolygon would report it as a missing object.
    if (data.is_discarded()) return failure("the walkable area is not valid JSON");
    return parseNavPolygon(data);
}

NavPolygonResult loadNavPolygonFile(const std::filesystem::path& path) {
    const std::string name = path.string();
    std::error_code error;
    // The error_code overload reports a missing file as a value rather than throwing. Asking for
    // the size first keeps a huge file from being read into memory; exactly 4,194,304 bytes still
    // passes.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return failure(name + ": cannot read the file (" + error.message() + ")");
    if (size > kMaxFileBytes) return failure(name + ": the file is too large for a walkable area");
    std::ifstream file(path, std::ios::binary);
    if (!file) return failure(name + ": cannot open the file");
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    NavPolygonResult result = parseNavPolygonText(text);
    // Errors from parsing and geometry do not know the file, so its path is added here; the
    // returns above already carry it.
    if (!result.ok()) result.error = name + ": " + result.error;
    return result;
}

}  // namespace engine::nav

/*
 * Maps image paths to files and sizes by reading just the start of each file. A request goes from
 * designSize or find to the list of known answers, and only a new path goes on to lookUp, which
 * tries the overlay root before the asset root. Hits and misses are both kept for the life of the
 * library, guarded by mutex_.
 */
#include "engine/resources/image_library.h"

#include <cstdlib>
#include <fstream>
#include <regex>

#include "engine/core/log.h"
#include "engine/resources/asset_path.h"

namespace engine {

std::optional<Vec2> pngSize(std::string_view bytes) {
    static constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    // 24 bytes reach exactly to the end of the height: signature at 0, chunk type at 12, width at
    // 16, height at 20.
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    auto be32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        // Big-endian, so bytes 0 0 1 44 give 300. The unsigned cast keeps bytes above 127 from
        // being sign-extended into the higher bits.
        for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    const auto w = be32(16), h = be32(20);
    if (w == 0 || h == 0) return std::nullopt;
    return Vec2{static_cast<double>(w), static_cast<double>(h)};
}

namespace {

// A length attribute of the root element: plain numbers or "px"; percentages do not count.
std::regex lengthPattern(const char* name) {
    // The whitespace before the name keeps "stroke-width" from matching "width". Since the closing
    // quote must follow the number or "px", values such as "50%" or "10em" do not match.
    return std::regex(std::string("\\s") + name + "\\s*=\\s*[\"']\\s*([0-9.]+)\\s*(px)?\\s*[\"']");
}

std::optional<double> lengthAttribute(const std::string& tag, const std::regex& re) {
    std::smatch m;
    if (!std::regex_search(tag, m, re)) return std::nullopt;
    const double v = std::strtod(m[1].str().c_str(), nullptr);
    return v > 0.0 ? std::optional<double>(v) : std::nullopt;
}

std::optional<std::string> readPrefix(const std::filesystem::path& file, std::size_t limit) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // A file shorter than the limit is no error; gcount() gives the part that was read.
    std::string bytes(limit, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(limit));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

}  // namespace

std::optional<Vec2> svgSize(std::string_view text) {
    const auto open = text.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    // Cuts the text down to the root tag, so a child's width is not taken for the picture's. If
    // the tag runs past the end of the text, what is there is searched.
    const auto close = text.find('>', open);
    const std::string tag(
        text.substr(open, close == std::string_view::npos ? std::string_view::npos : close - open));
    // Compiled once: every picture of a scene is looked up, most of them SVGs.
    static const std::regex width = lengthPattern("width"), height = lengthPattern("height");
    const auto w = lengthAttribute(tag, width), h = lengthAttribute(tag, height);
    // One length alone is not used; the size then comes from the viewBox, where "0 0 200 100"
    // gives 200 by 100.
    if (w && h) return Vec2{*w, *h};
    static const std::regex viewBox(
        "viewBox\\s*=\\s*[\"']\\s*([-0-9.eE]+)[\\s,]+([-0-9.eE]+)[\\s,]+([0-9.eE]+)[\\s,]+([0-9.eE]+)");
    std::smatch m;
    if (std::regex_search(tag, m, viewBox)) {
        const double vw = std::strtod(m[3].str().c_str(), nullptr),
                     vh = std::strtod(m[4].str().c_str(), nullptr);
        if (vw > 0 && vh > 0) return Vec2{vw, vh};
    }
    return std::nullopt;
}

std::optional<ImageFile> ImageLibrary::lookUp(const std::string& path) const {
    if (!overlay_.empty()) {
        if (auto found = lookUpIn(overlay_, path)) return found;
    }
    return lookUpIn(root_, path);
}

std::optional<ImageFile> ImageLibrary::lookUpIn(const std::filesystem::path& root,
                                                const std::string& path) const {
    const auto file = resolveAssetPath(root, path);
    if (!file) return std::nullopt;
    std::error_code ec;
    if (std::filesystem::is_regular_file(*file, ec)) {
        const bool svg = file->extension() == ".svg";
        // The size must be found within this prefix: an SVG whose root tag starts after 4096 bytes
        // has none.
        const auto head = readPrefix(*file, svg ? 4096 : 32);
        if (!head) return std::nullopt;
        const auto size = svg ? svgSize(*head) : pngSize(*head);
        // A file that exists but has no readable size ends the search in this root; the SVG stands
        // in only for a PNG that is not there.
        if (!size) return std::nullopt;
        return ImageFile{*file, svg, *size};
    }
    if (file->extension() == ".png") {
        std::filesystem::path svgFile = *file;
        svgFile.replace_extension(".svg");
        if (std::filesystem::is_regular_file(svgFile, ec)) {
            const auto head = readPrefix(svgFile, 4096);
            if (!head) return std::nullopt;
            if (const auto size = svgSize(*head)) return ImageFile{svgFile, true, *size};
        }
    }
    return std::nullopt;
}

std::optional<ImageFile> ImageLibrary::find(const std::string& path) const {
    // Held during the disk lookup as well, so two threads asking for one new path do the work and
    // log the warning once.
    std::lock_guard lock(mutex_);
    if (auto it = known_.find(path); it != known_.end()) return it->second;
    auto found = lookUp(path);
    if (!found) logWarning("image '" + path + "' not found (nor an SVG of that name); drawing a placeholder");
    // A miss is stored too, so a file added later under this path is not noticed.
    known_.emplace(path, found);
    return found;
}

std::optional<Vec2> ImageLibrary::designSize(const std::string& path) const {
    // Asked for every picture at every frame: answered from the known list without copying its path.
    {
        std::lock_guard lock(mutex_);
        if (auto it = known_.find(path); it != known_.end())
            return it->second ? std::optional<Vec2>(it->second->size) : std::nullopt;
    }
    // The lock above must be released by now, because find takes the same mutex. find looks in the
    // list again, so an answer added in between is used.
    const auto f = find(path);
    return f ? std::optional<Vec2>(f->size) : std::nullopt;
}

}  // namespace engine

/*
 * Decodes each sound once and keeps the result, moving long files to a worker queue. A file goes
 * from `prepare` into the under-way set and the send list, is queued by the next `startReady`, and
 * is picked up from the worker by `find`, which also decodes on the spot when no worker applies.
 * Files are keyed by their path string, and one stays marked under way until its result is
 * collected or the worker is changed or dropped.
 */
#include "backends/sdl/sound_decode_ahead.h"

#include <algorithm>
#include <any>
#include <vector>

#include "engine/core/log.h"

namespace sdl {

SoundDecodeAhead::SoundDecodeAhead(Decoder decode, IsLong isLong)
    : decode_(std::move(decode)), isLong_(std::move(isLong)) {}

void SoundDecodeAhead::useWorker(engine::ResourceQueue* worker) {
    // Handing over the same worker again must change nothing, or its running decodes would be
    // cancelled.
    if (worker == worker_) return;
    if (worker_)
        for (const std::string& file : underWay_) worker_->cancelResource(queueKey(file));
    underWay_.clear();
    // Waiting plays stay listed: the next `startReady` looks their files up again, with the new
    // worker or with none.
    toSend_.clear();
    worker_ = worker;
}

void SoundDecodeAhead::clear() {
    // The worker may be gone by now: what it still holds is dropped with it.
    worker_ = nullptr;
    underWay_.clear();
    toSend_.clear();
    waiting_.clear();
    decoded_.clear();
}

void SoundDecodeAhead::prepare(const std::filesystem::path& file) {
    const std::string key = file.string();
    if (!worker_ || decoded_.contains(key) || underWay_.contains(key) || !isLong_(file)) return;
    underWay_.insert(key);
    toSend_.push_back(file);
}

void SoundDecodeAhead::sendAsked() {
    // The list is filled only while a worker is set and emptied whenever that changes, so
    // `worker_` is not null in this loop.
    for (const std::filesystem::path& file : toSend_) {
        // The decoder travels by value: the worker may still run it after this object has moved on.
        worker_->queueLoader(
            queueKey(file.string()),
            engine::oneStepLoader([decode = decode_, file]() -> std::any { return decode(file); }));
    }
    toSend_.clear();
}

void SoundDecodeAhead::collect(const std::string& file) {
    if (!underWay_.contains(file) || !worker_->isReady(queueKey(file))) return;
    underWay_.erase(file);
    std::any got = worker_->getResource(queueKey(file));
    // The pointer form of the cast gives null for another type instead of throwing, and that
    // becomes an ordinary failed decode.
    auto* decoded = std::any_cast<Decoded>(&got);
    keep(file, decoded ? std::move(*decoded) : Decoded{nullptr, "its decode was lost"});
}

Mix_Chunk* SoundDecodeAhead::keep(const std::string& file, Decoded decoded) {
    if (!decoded.chunk) engine::logWarning("sound '" + file + "' cannot be decoded: " + decoded.error);
    Mix_Chunk* raw = decoded.chunk.get();
    // A null chunk is stored too, so a failed file is found in the map and not decoded again.
    decoded_[file] = std::move(decoded.chunk);
    return raw;
}

SoundDecodeAhead::Lookup SoundDecodeAhead::find(const std::filesystem::path& file) {
    const std::string key = file.string();
    collect(key);
    if (auto it = decoded_.find(key); it != decoded_.end()) return {it->second.get(), false};
    if (underWay_.contains(key)) return {nullptr, true};
    if (worker_ && isLong_(file)) {
        prepare(file);
        return {nullptr, true};
    }
    return {keep(key, decode_(file)), false};
}

void SoundDecodeAhead::wait(engine::SoundHandle play, const std::filesystem::path& file) {
    waiting_.push_back({play, file});
}

void SoundDecodeAhead::forget(engine::SoundHandle play) {
    std::erase_if(waiting_, [&](const Waiting& w) { return w.play == play; });
}

bool SoundDecodeAhead::isWaiting(engine::SoundHandle play) const {
    return std::ranges::any_of(waiting_, [&](const Waiting& w) { return w.play == play; });
}

void SoundDecodeAhead::startReady(const std::function<void(engine::SoundHandle, Mix_Chunk*)>& start) {
    sendAsked();
    // Taken out first: a start may stop or play other sounds, which changes the waiting list.
    std::vector<std::pair<engine::SoundHandle, Mix_Chunk*>> ready;
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        const Lookup found = find(it->file);
        if (found.decoding) {
            ++it;
            continue;
        }
        ready.emplace_back(it->play, found.chunk);
        it = waiting_.erase(it);
    }
    for (const auto& [play, chunk] : ready) start(play, chunk);
}

}  // namespace sdl

#pragma once
// Owning handles for Detour's mesh and query objects. Only the nav sources include this.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>

namespace engine::nav {

struct DetourMeshDeleter {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
struct DetourQueryDeleter {
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};
// Tile data handed to dtNavMesh::init stays ours until init succeeds.
struct DetourDataDeleter {
    void operator()(unsigned char* data) const { dtFree(data); }
};

using DetourMeshPtr = std::unique_ptr<dtNavMesh, DetourMeshDeleter>;
using DetourQueryPtr = std::unique_ptr<dtNavMeshQuery, DetourQueryDeleter>;
using DetourDataPtr = std::unique_ptr<unsigned char, DetourDataDeleter>;

}  // namespace engine::nav

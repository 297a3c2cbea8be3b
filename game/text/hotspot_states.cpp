/*
 * Turns a node into a lookup that the name rules can query for hotspot states. A query finds the
 * game root from the node, reads the property named by the key and reduces its value to a whole
 * number. A missing root, a missing property and a value that can't serve as a state all give the
 * same empty result, so a caller can't tell these cases apart. Nothing is cached between queries.
 */
#include "game/text/hotspot_states.h"

#include <cmath>

#include "game/shell/root/room_calls.h"

namespace game {

// Only a reference to the node is captured, so making the lookup reads nothing, and copies of it
// all refer to the same node.
HotspotStateOf hotspotStatesOf(const engine::Node& anyNode) {
    return [&anyNode](std::string_view key) -> std::optional<long long> {
        const engine::Node* root = findGameRoot(anyNode);
        // The null test has to come first, as the property test goes through the root. Asking
        // hasProperty before get keeps a state that was never set (empty result) apart from one
        // that is set to 0.
        if (!root || !root->hasProperty(key)) return std::nullopt;
        const engine::Variant state = root->get(key);
        if (!state.isNumber()) return std::nullopt;
        // Whole numbers leave here unchanged, so the 1e9 limit below applies only to the values
        // read as reals.
        if (state.type() == engine::Variant::Type::Int) return state.toInt();
        const double real = state.toReal();
        // Both tests are needed: a NaN compares false with everything and would slip past the
        // limit alone. The limit also keeps the cast below defined, since converting a real that
        // doesn't fit a long long is undefined behaviour. Exactly 1e9 still passes.
        if (!std::isfinite(real) || std::fabs(real) > 1e9) return std::nullopt;  // no state number
        // Cuts towards zero instead of rounding: 2.9 gives 2 and -2.9 gives -2.
        return static_cast<long long>(std::trunc(real));
    };
}

}  // namespace game

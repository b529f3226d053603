// Effects some overlay regions show in place of the swooshes their poses
// sketch: waves of sound from 04's lute, 05's impacts, rumble and crack of
// light, 03's shoulder charge. The pose's arcs still say where the effect
// sits and how large it is.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "tools/assetgen/fighter/fighter_design.h"

namespace art {

enum class RegionEffect {
    None,
    SoundWaves,      // bands of sound, ring on ring, with notes
    Impact,          // a burst where a blow lands
    StrongImpact,    // a larger burst in a shock ring
    UpwardImpact,    // rays fanning up to a burst
    Rumble,          // the ground shaken: shock rings low, dust and pebbles
    Crack,           // the air cracked open by light
    ShoulderCharge,  // a bow wave ahead of the body, speed lines behind
};

// The effect a pose of the character's own draws, None for the others.
RegionEffect RegionEffectOf(const std::string& pose);

// Paints the effect on a region's picture (w x h, the figure, if any,
// already on it); (originX, originY) is where the arcs' origin lies in
// it. Everything keeps a texel clear of the picture's border.
void PaintRegionEffect(cairo_surface_t* picture, RegionEffect effect, const fighter::Design& design,
                       const std::vector<fighter::MotionArc>& arcs, double originX, double originY);

}  // namespace art

// The runner's pure rules: the heading a tap turns to, the length of a straight run, and how the vehicle's
// yaw eases towards its heading.
#pragma once

#include <vector>

namespace GameVeer {

// The heading after `current`: the next entry of `directions` (advancing `index`, wrapping after the last);
// with no entries, 0 becomes 90 and anything else 0.
float NextHeading(const std::vector<float>& directions, int& index, float current);

// The number of pieces in a straight run for a uniform draw: rounded to the nearest integer, halves to even.
int RunLength(float draw);

// The yaw one frame later: eased by min(1, dt x turnSpeed) of the plain difference while more than 5 degrees
// away (the shortest way round), then snapped to `heading`.
float SteerYaw(float yaw, float heading, float dt, float turnSpeed);

}  // namespace GameVeer

// The models of the pet's play props: the ball and the frisbee it fetches, the jack that pops out of the gift
// box, the lamp on the wall socket, the paper plane of the entrance, the car of the ride and the spotlight of
// the kitchen show.
// Like every model they stand on the parent's origin and face -Z.
#pragma once

#include "platform/core/scene.h"

namespace models {

// "Rubber", "StripeAcross", "StripeAround": a ball `diameter` across, centred on the origin (it flies).
platform::GameObject& StripedBall(platform::Scene& scene, platform::Transform& parent, float diameter,
                                  const char* name = "StripedBall");
// "Disc", "Rim", "Dot": a frisbee 0.36 across and 0.05 thick, centred on the origin.
platform::GameObject& FrisbeeDisc(platform::Scene& scene, platform::Transform& parent,
                                  const char* name = "FrisbeeDisc");
// "Spring", "Head", "EyeLeft", "EyeRight", "Nose", "Hat": a jack-in-the-box 0.32 high.
platform::GameObject& JackToy(platform::Scene& scene, platform::Transform& parent,
                              const char* name = "JackToy");
// "Base", "Stem", "Shade", and the lit part "Glow" (hidden until switched on): a desk lamp 0.34 high.
platform::GameObject& DeskLamp(platform::Scene& scene, platform::Transform& parent,
                               const char* name = "DeskLamp");
// "Fold", "WingLeft", "WingRight": a folded paper dart 0.7 long with its nose along +Z, standing on its fold.
platform::GameObject& PaperPlane(platform::Scene& scene, platform::Transform& parent,
                                 const char* name = "PaperPlane");
// "Body", "Bonnet", "Windscreen", "SteeringWheel", four wheels: a ride-on toy car 1.8 long along X (its
// bonnet to -X) that a pet of the house's size sits in.
platform::GameObject& RideOnCar(platform::Scene& scene, platform::Transform& parent,
                                const char* name = "RideOnCar");
// "Pool", "Ring": a glowing disc of light on the floor, 1.4 across.
platform::GameObject& Spotlight(platform::Scene& scene, platform::Transform& parent,
                                const char* name = "Spotlight");

}  // namespace models

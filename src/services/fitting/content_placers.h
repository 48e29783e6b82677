#pragma once

#include "services/fitting/aspect_follower.h"

namespace lanternfold {

// Pins its object to an edge or a corner of the screen, in world units.
class ContentPositioner : public AspectFollower {
 public:
  void Reposition();

  bool top = false, left = false, right = false, bottom = false;
  Vec3 initialOffset;
  Vec3 iPhoneXAdditionalOffset;  // Added on a tall screen.
  // With a `startingWidth`, a share of this is added: the screen's width over `startingWidth`, or
  // the rest of that share when `inverseScalar`; with `snapScalar`, all of it on a narrower screen.
  Vec3 scaledOffset;
  float startingWidth = 0;
  bool inverseScalar = false, snapScalar = false;

 private:
  void Adapt() override { Reposition(); }
  float ScaledOffsetShare() const;
};

// Scales its object down until `width` world units fit the screen.
class ContentScaler : public AspectFollower {
 public:
  void Resize();

  float width = 0;
  float maxScale = 1;
  float iPhoneXMaxScale = 1;  // On a tall screen.

 private:
  void Adapt() override { Resize(); }
};

// Gives its object another place or scale while the screen is tall.
class iPhoneXAdjuster : public AspectFollower {
 public:
  void Reposition();

  bool adjustPosition = false, adjustScale = false;
  Vec3 xPosition;
  Vec2 xScale{1, 1};

 private:
  void Adapt() override { Reposition(); }
};

}  // namespace lanternfold

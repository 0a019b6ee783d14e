#pragma once

namespace fivedoors {

enum class Ease { linear, quadIn, quadOut, quadInOut, sineIn, backOut, bounceOut, hold, strongOut };

/// How far a move has come when `t` (0 to 1) of its time has passed.
double eased(Ease ease, double t);

}  // namespace fivedoors

#pragma once

/// What drawing may cost.
struct Quality {
    /// 0 has coarse shadows, 1 finer ones, 2 soft ones.
    static constexpr int LEVEL_COUNT = 3;

    static Quality& Current();

    int level = LEVEL_COUNT - 1;
    int antiAliasing = 4;       ///< Samples a pixel. At 0 a cheaper filter smooths the edges, except on level 0.
    float shadowDistance = 60;  ///< From the camera; 0 switches shadows off.
    int targetFrameRate = 60;   ///< Below 1 there is no cap.
};

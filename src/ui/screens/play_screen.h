#pragma once

/// Leaves a menu for the screen on which the level is played: the HUD, or the home editor while that is in use.
void ReturnToPlayScreen();

/// Asks whether to give the challenge up, and then opens the list of challenges.
void ConfirmLeavingChallenge();

#pragma once

struct Samples;

/// Seconds for which a room of that strength (0..1) rings on.
float ReverbTail(float strength);

/// Adds the room's sound in place. The samples must already have space for the tail.
void AddReverb(Samples& samples, float strength);

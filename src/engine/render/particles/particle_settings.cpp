/*
 * Passes each setting of an emitter to a Fields object together with its name.
 */
#include "engine/render/particles/particle_settings.h"

#include "engine/data/fields.h"

// The calls cover every data member of EmitterSettings, in the order of declaration. A member
// added to the struct needs a call here too, or Fields learns nothing of it. The names are plain
// strings, so renaming a member does not change the name passed for it.
void EmitterSettings::Describe(Fields& fields) {
    fields("duration", duration);
    fields("delay", delay);
    fields("looping", looping);
    fields("playOnActivation", playOnActivation);
    fields("destroyOnStop", destroyOnStop);
    fields("unscaledTime", unscaledTime);

    fields("burst", burst);
    fields("rate", rate);
    fields("ratePerDistance", ratePerDistance);
    fields("maxParticles", maxParticles);

    fields("shape", shape);
    fields("radius", radius);
    fields("angle", angle);
    fields("box", box);
    fields("upright", upright);
    fields("attached", attached);
    fields("scaling", scaling);

    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("size", size);
    fields("rotation", rotation);
    fields("spin", spin);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("flutter", flutter);
    fields("stretch", stretch);

    fields("look", look);
    fields("colors", colors);
    fields("tint", tint);
    fields("colorOverLife", colorOverLife);
    fields("sizeOverLife", sizeOverLife);
    fields("additive", additive);
    fields("flat", flat);
    fields("sortingOrder", sortingOrder);
    fields("collidesWith", collidesWith);
}

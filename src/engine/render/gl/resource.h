#pragma once

#include <GLES3/gl3.h>

/// The drawing code proper: everything that needs a graphics context.
namespace Gl {

/// Base of what lives in the graphics context. Assets hold some of these, and may outlast the window.
class Resource {
public:
    Resource() = default;
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;
    virtual ~Resource() = default;

    /// False once the context that it was made in has gone, and with it all that there was to delete.
    bool Valid() const { return _context == currentContext; }
    static void ContextDestroyed() { ++currentContext; }

private:
    static inline int currentContext = 0;

    int _context = currentContext;
};

}  // namespace Gl

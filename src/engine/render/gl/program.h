#pragma once

#include <initializer_list>
#include <map>

#include "engine/render/gl/view.h"

namespace Gl {

/// One variant of a shader of `content/shaders/`. One that does not compile is logged and draws nothing.
class Program : public Resource {
public:
    Program(const std::string& shader, const std::string& defines);
    ~Program() override;

    /// Makes it current. Each uniform takes the value of the first of `layers` to have one, else that of the view, else
    /// the global one. False when it is not usable.
    bool Use(const View& view, std::initializer_list<const ShaderValues*> layers = {}) const;

private:
    struct Uniform {
        ShaderProperty property;
        GLint location;
        GLenum type;
    };

    bool AttachStage(GLenum stage, const std::string& name, const std::string& source) const;
    bool Link(const std::string& name) const;
    void ListUniforms();

    GLuint _id = 0;
    bool _usable = false;
    std::vector<Uniform> _uniforms;
};

/// Compiles variants as they are needed.
class ProgramCache {
public:
    /// `defines` holds lines of `Define`.
    const Program& Get(const std::string& shader, const std::string& defines = {});

private:
    std::map<std::pair<std::string, std::string>, Program> _programs;
};

/// The line that switches a keyword on, or nothing.
std::string Define(std::string_view keyword, bool enabled = true);

}  // namespace Gl

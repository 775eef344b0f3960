#pragma once

#include <initializer_list>
#include <map>

#include "engine/render/gl/view.h"

namespace Gl {

/// One variant of a shader of `content/shaders/`. One that does not compile is logged and draws nothing.
class Program : public Resource {
public:
    Program(const std::string& shader, const std::string& defines);
    /// Of the whole text of both stages, as `Source` makes it, without listing its uniforms: that needs the names of
    /// shader properties, which the drawing thread keeps, and waits for `ListUniforms`.
    struct Unlisted {};
    Program(const std::string& shader, const std::string& source, Unlisted);
    ~Program() override;

    /// The text of both stages of a variant, from the shader's text and the common one's, as the content holds them.
    static std::string Source(const std::string& defines, const std::string& common, const std::string& shader);
    /// Lists its uniforms, once.
    void ListUniforms();
    /// Its program name, for drawing without the values that `Use` sets.
    GLuint Id() const { return _usable ? _id : 0; }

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

    GLuint _id = 0;
    bool _usable = false;
    bool _listed = false;
    std::vector<Uniform> _uniforms;
};

/// Which variant of which shader.
struct ProgramKey {
    std::string shader;
    std::string defines;
};

/// Compiles variants as they are needed.
class ProgramCache {
public:
    /// `defines` holds lines of `Define`.
    const Program& Get(const std::string& shader, const std::string& defines = {});
    /// Compiles a variant ahead from the text that `Program::Source` made, on a thread that shares nothing else with
    /// the drawing one: `Get` lists its uniforms as it first answers it.
    const Program& CompileAhead(const ProgramKey& key, const std::string& source);
    /// How many variants `Get` compiled itself.
    int Compiled() const { return _compiled; }

private:
    std::map<std::pair<std::string, std::string>, Program> _programs;
    int _compiled = 0;
};

/// The line that switches a keyword on, or nothing.
std::string Define(std::string_view keyword, bool enabled = true);

}  // namespace Gl

/*
 * Builds shader variants, keeps them by name and defines, and feeds their uniforms. Both stages
 * come from one text, in which a define tells them apart. `Get` builds a variant and lists its
 * uniforms in one go, while one from `CompileAhead` has them listed when `Get` first answers it.
 * `Use` walks that list at each call and finds values by property, so a shader's uniforms need no
 * code of their own unless their type is new.
 */
#include "engine/render/gl/program.h"

#include <utility>

#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/render/gl/device_texture.h"

namespace Gl {
namespace {

constexpr int MESSAGE_SIZE = 2048;

const ShaderProperty SHADOW_MATRIX("_ShadowMatrix");

std::string ReadShader(const std::string& name) {
    std::optional<std::string> source = Content::ReadFile("shaders/" + name + ".glsl");
    if (!source) Log::Error("There is no shader '{}'", name);
    return source.value_or("");
}

const ShaderValues::Entry* FindValue(ShaderProperty property, const View& view,
                                     std::initializer_list<const ShaderValues*> layers) {
    for (const ShaderValues* layer : layers) {
        if (const ShaderValues::Entry* entry = layer->Find(property)) return entry;
    }
    const ShaderValues::Entry* entry = view.values.Find(property);
    return entry ? entry : ShaderGlobals().Find(property);
}

}  // namespace

Program::Program(const std::string& shader, const std::string& defines)
    : Program(shader, Source(defines, ReadShader("common"), ReadShader(shader)), Unlisted{}) {
    ListUniforms();
}

Program::Program(const std::string& shader, const std::string& source, Unlisted) : _id(glCreateProgram()) {
    // Stops at the first failure, so linking is tried only with two compiled stages. The program
    // object exists even then, but counts as not usable.
    _usable = AttachStage(GL_VERTEX_SHADER, shader, Define("VERTEX") + source) &&
              AttachStage(GL_FRAGMENT_SHADER, shader, Define("FRAGMENT") + source) && Link(shader);
}

// The line directive makes messages count from the shader's own first line. It must begin a line
// itself, so the common text has to end with a line break.
std::string Program::Source(const std::string& defines, const std::string& common, const std::string& shader) {
    return defines + common + "#line 1\n" + shader;
}

Program::~Program() {
    if (Valid()) glDeleteProgram(_id);
}

bool Program::AttachStage(GLenum stage, const std::string& name, const std::string& source) const {
    GLuint shader = glCreateShader(stage);
    // The version must stand before everything else, so it goes ahead of the defines that open the
    // source.
    const char* texts[] = {"#version 300 es\n", source.c_str()};
    glShaderSource(shader, 2, texts, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char message[MESSAGE_SIZE] = {};
        glGetShaderInfoLog(shader, MESSAGE_SIZE, nullptr, message);
        Log::Error("The shader '{}' does not compile: {}", name, message);
    }
    glAttachShader(_id, shader);
    // Only marks the shader for deletion: GL keeps it as long as it is attached to the program.
    glDeleteShader(shader);
    return compiled;
}

bool Program::Link(const std::string& name) const {
    glLinkProgram(_id);
    GLint linked = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[MESSAGE_SIZE] = {};
        glGetProgramInfoLog(_id, MESSAGE_SIZE, nullptr, message);
        Log::Error("The shader '{}' does not link: {}", name, message);
    }
    return linked;
}

void Program::ListUniforms() {
    // `Get` calls this each time it finds a variant, so a second call must do nothing. An unusable
    // program is not marked as listed.
    if (!_usable || std::exchange(_listed, true)) return;
    GLint count = 0;
    glGetProgramiv(_id, GL_ACTIVE_UNIFORMS, &count);
    for (int i = 0; i < count; ++i) {
        char name[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_id, i, sizeof name, nullptr, &size, &type, name);
        _uniforms.push_back({name, glGetUniformLocation(_id, name), type});
    }
}

bool Program::Use(const View& view, std::initializer_list<const ShaderValues*> layers) const {
    if (!_usable) return false;
    glUseProgram(_id);

    int textureUnit = 0;
    for (const auto& [property, location, type] : _uniforms) {
        const ShaderValues::Entry* entry = FindValue(property, view, layers);
        // A uniform keeps its value in the program between draws, so one that nobody sets gets
        // zeros rather than what an earlier draw left.
        Vector4 numbers = entry ? entry->numbers : Vector4();
        switch (type) {
            case GL_FLOAT: glUniform1fv(location, 1, &numbers.x); break;
            case GL_FLOAT_VEC2: glUniform2fv(location, 1, &numbers.x); break;
            case GL_FLOAT_VEC3: glUniform3fv(location, 1, &numbers.x); break;
            case GL_FLOAT_VEC4: glUniform4fv(location, 1, &numbers.x); break;
            case GL_FLOAT_MAT4:
                // The shadow matrix is told by its name; any other matrix uniform receives the
                // view projection.
                glUniformMatrix4fv(location, 1, GL_FALSE,
                                   &(property == SHADOW_MATRIX ? view.shadowMatrix : view.viewProjection)[0].x);
                break;
            case GL_SAMPLER_2D:
            case GL_SAMPLER_2D_SHADOW:
                glUniform1i(location, textureUnit);
                // Each sampler gets the next unit, in the order of the list, and the last one's
                // unit stays active afterwards.
                glActiveTexture(GL_TEXTURE0 + textureUnit++);
                if (type == GL_SAMPLER_2D) {
                    BindTexture(entry ? entry->texture.Get() : nullptr);
                } else {
                    glBindTexture(GL_TEXTURE_2D, view.shadowMap);
                }
                break;
        }
    }
    return true;
}

// A map never moves its entries, so an answer stays valid while more variants are added. Callers
// may hold one program and ask for another.
const Program& ProgramCache::Get(const std::string& shader, const std::string& defines) {
    auto found = _programs.find({shader, defines});
    if (found == _programs.end()) {
        ++_compiled;
        return _programs.try_emplace({shader, defines}, shader, defines).first->second;
    }
    found->second.ListUniforms();
    return found->second;
}

const Program& ProgramCache::CompileAhead(const ProgramKey& key, const std::string& source) {
    // If the key is there already, nothing is compiled and the present program is returned.
    return _programs.try_emplace({key.shader, key.defines}, key.shader, source, Program::Unlisted{}).first->second;
}

// The keyword gets no value, so shaders have to ask whether it is defined. One that is off adds no
// text, and so leaves the key as if it had not been named.
std::string Define(std::string_view keyword, bool enabled) {
    return enabled ? "#define " + std::string(keyword) + "\n" : "";
}

}  // namespace Gl

// Writes a contact sheet of models, of their icons or of particle effects, and lists what is on it.

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/content.h"
#include "engine/assets/content_folders.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/models/model_library.h"
#include "engine/render/models/shapes.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/window.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace {

// The side of a picture on the sheet, in pixels.
constexpr int CELL = 256;
constexpr int COLUMNS = 6;
constexpr Color BACKDROP = Color::FromRgb(0x8fb4d9);
constexpr Color FLOOR = Color::FromRgb(0x9cb889);
constexpr std::string_view EFFECTS = "effects/";
constexpr const char* USAGE =
    "usage: model_sheet PREFIX FILE.png [--icons] [--back]\n"
    "PREFIX is the start of the addresses of models (nature/, props/crate) or of effects (effects/).\n";

// The prefix also picks the kind of sheet. For effects, icons is ignored; for icons, back changes
// nothing, as they are copied and not photographed.
struct Options {
    std::string prefix;
    std::string file;
    bool icons = false;
    bool back = false;
};

/// A floor, a sun and a camera in the daylight of the game.
class Studio {
public:
    // The two yaws are half a turn apart. The sun is set 45 degrees from the camera's yaw, so a
    // view from behind is lit from the same side of the picture as one from the front.
    explicit Studio(bool fromBehind) : _yaw(fromBehind ? 30 : 210) {
        _camera->clear = CameraClear::SolidColor;
        _camera->backgroundColor = BACKDROP;
        _camera->fieldOfView = 30;
        SceneObject::Create("sun")->AddComponent<Light>()->GetTransform()->SetEulerAngles({50, _yaw + 45, 0});
        _floor->SetMesh(MakeShared<Mesh>(Shapes::Cylinder(1, 0.02f, 32).ToMesh()));
        _floor->SetColor(FLOOR);
        _floor->SetCastsShadows(false);
    }

    /// Scaled to one size, so that the shadow map is as fine for a pebble as for a house.
    Bitmap ShootModel(const Asset<Mesh>& mesh) {
        const Bounds& bounds = mesh->GetBounds();
        // Extents of length 2 give a scale of 2.5, and of length 10 a scale of 0.5. The lower
        // bound keeps an empty or flat mesh from dividing by zero.
        float scale = 5 / Math::Max(Magnitude(bounds.extents), 0.01f);
        Ref<MeshRenderer> model = SceneObject::Create("model")->AddComponent<MeshRenderer>();
        model->SetMesh(mesh);
        model->GetTransform()->SetLocalScale(Vec3::ONE * scale);
        // What is only sunk into the ground stays so; what is centred on its origin is shown whole.
        float ground = bounds.Min().y < -0.3f * bounds.Size().y ? bounds.Min().y : 0;
        // A mesh from -1 to 1 in height reaches below -0.6, so the floor goes down to -1. One from
        // -0.2 to 1.8 stays above that limit and keeps its floor at 0. The bounds are those of the
        // unscaled mesh, hence the factors here.
        return Shoot(model->GetObject(), bounds.center * scale, 4.6f, ground * scale);
    }

    Bitmap ShootEffect(const std::string& address) {
        Ref<SceneObject> effect = Instantiate(Assets::GetTemplate(address));
        effect->GetTransform()->SetPosition(Vec3::UP * 0.5f);
        // The content document tells whether the effect loops. A looping one runs for 75 steps,
        // 1.5 s, to fill out; another is caught after 8 steps, 0.16 s, before it fades.
        bool lasting = (*Content::Find(address))["ParticleSystem"]["looping"].Bool();
        for (int frame = 0; frame < (lasting ? 75 : 8); ++frame) Engine::Step(0.02);
        return Shoot(effect, Vec3::UP * 1.2f, 2.4f, 0);
    }

private:
    // Places the floor and the camera around the subject, takes the picture and destroys the
    // subject. The distance grows with the radius, so subjects of different radius fill a like
    // share of the picture.
    Bitmap Shoot(Ref<SceneObject> subject, Vector3 middle, float radius, float ground) {
        _floor->GetTransform()->SetPosition({middle.x, ground - 0.02f, middle.z});
        _floor->GetTransform()->SetLocalScale({radius * 1.3f, 1, radius * 1.3f});
        Quaternion turn = Quat::Euler(28, _yaw, 0);
        _camera->GetTransform()->SetPose(middle - turn * Vec3::FORWARD * radius * 4.3f, turn);
        // The screen is two cells wide and high, so halving the capture gives a picture of one
        // cell with smoothed edges.
        Bitmap picture = _window.Capture().Halved();
        // The studio is used for the whole sheet, so a subject left alive would stand in the next
        // picture.
        DestroyNow(subject);
        return picture;
    }

    float _yaw;
    // Members are constructed in this order, so the window exists before the camera and the floor
    // are created.
    Window _window{{.offscreen = true}};
    Ref<Camera> _camera = SceneObject::Create("camera")->AddComponent<Camera>();
    Ref<MeshRenderer> _floor = SceneObject::Create("floor")->AddComponent<MeshRenderer>();
};

// Copies the pixels channel by channel, starting at the first red one. The picture has the
// texture's own size, so that the copy fits exactly.
Bitmap Icon(const std::string& model) {
    Asset<Texture> texture = Assets::Get<Sprite>("icons/" + model)->texture;
    Bitmap picture(texture->Width(), texture->Height());
    std::ranges::copy(texture->Pixels(), &picture.pixels.front().r);
    return picture;
}

// Three indices make a triangle: 36 indices are 12 triangles. The size is the mesh's own, without
// the scale used for its picture.
std::string Measurements(const Mesh& mesh) {
    Vector3 size = mesh.GetBounds().Size();
    return fmt::format("{:5} triangles  {:.2f} x {:.2f} x {:.2f}", mesh.Triangles().size() / 3, size.x, size.y, size.z);
}

void WriteSheet(const Options& options) {
    // Only a prefix that begins with the whole of "effects/" selects effects; "eff" is looked up
    // among the models.
    bool effects = options.prefix.starts_with(EFFECTS);
    std::vector<std::string> addresses = effects ? Content::Addresses() : Models::Addresses();
    std::erase_if(addresses, [&](const std::string& address) { return !address.starts_with(options.prefix); });
    int count = static_cast<int>(addresses.size());
    if (count == 0) throw std::runtime_error("Nothing has an address that starts with " + options.prefix);

    // Must come before the studio, whose window is created with it.
    Screen::SetSize(CELL * 2, CELL * 2);
    Studio studio(options.back);
    // Rows are rounded up: 6 pictures take one row and 7 take two. Fewer than 6 make the sheet
    // narrower, so 4 give a width of 1024.
    Bitmap sheet(CELL * Math::Min(count, COLUMNS), CELL * ((count - 1) / COLUMNS + 1), BACKDROP);
    for (int i = 0; i < count; ++i) {
        const std::string& address = addresses[i];
        // Looked up for icons too, since their lines list the measurements of the model. It stays
        // null for effects, which have none.
        Asset<Mesh> mesh = effects ? nullptr : Models::Find(address);
        Bitmap picture = effects         ? studio.ShootEffect(address)
                         : options.icons ? Icon(address)
                                         : studio.ShootModel(mesh);
        // Picture 8 goes to column 2 and row 1 counted from 0, at pixel (512, 256), and is listed
        // as row 2 column 3.
        sheet.Draw(picture, i % COLUMNS * CELL, i / COLUMNS * CELL);
        fmt::print("row {} column {}  {:32}{}\n", i / COLUMNS + 1, i % COLUMNS + 1, address,
                   mesh ? Measurements(*mesh) : "");
    }
    if (!sheet.SavePng(options.file)) throw std::runtime_error("Could not write " + options.file);
}

}  // namespace

int main(int count, char** words) {
    std::vector<std::string> arguments(words + 1, words + count);
    // Taking out the options first lets them stand anywhere among the arguments. Exactly the
    // prefix and the file must then remain.
    Options options{.icons = std::erase(arguments, "--icons") > 0, .back = std::erase(arguments, "--back") > 0};
    if (arguments.size() != 2) {
        fmt::print(stderr, USAGE);
        return 2;
    }
    options.prefix = arguments[0];
    options.file = arguments[1];

    Content::Mount(ContentFolders::Authored());
    Content::Mount(ContentFolders::Generated());
    Log::Capture log;
    Guarded("model_sheet", [&] { WriteSheet(options); });
    // The studio is gone by now, being local to WriteSheet. The capture is still active, so an
    // error during shutdown also makes the exit code 1.
    Engine::Shutdown();
    return log.Take().empty() ? 0 : 1;
}

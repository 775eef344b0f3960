// Random play, to shake out errors that no script thought of, and the proof that play can always go on after it.

#include <array>
#include <cctype>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_inspector.h"
#include "playtest/finger.h"
#include "playtest/nodes.h"
#include "playtest/registry.h"
#include "playtest/session.h"

namespace Playtest {

namespace {

/// Game time in which not one touch changes what the player sees or where the character stands: input is dead.
constexpr double DEAD_INPUT_SECONDS = 45;
/// Game time that the monkey has, once its own is up, to get back to play by touches.
constexpr double COMING_BACK_SECONDS = 60;
/// Things to use lie within this distance of the character for a walk to them.
constexpr float INTEREST_RADIUS = 30;
/// A walk that moves the character less than this has not moved it.
constexpr float LEAST_STEP = 0.5f;
/// Game time after the proving walk in which what it walked into may still open a popup (they open after 0.1 s).
constexpr double SETTLE_SECONDS = 0.5;
/// Words in the name of a button that closes or leaves what is open.
constexpr std::array LEAVING_WORDS = {"close",   "exit", "back",  "ok",      "continue", "claim",
                                      "collect", "skip", "later", "dismiss", "cancel",   "done"};

Ref<Transform> PlayerBody() {
    const Ref<SceneEntity> player = FindEntity("*", "Player");
    return player ? player->GetTransform() : nullptr;
}

/// The words of a name in camel case, in lower case: "comeBackLater" is "come", "back", "later".
std::vector<std::string> WordsOf(std::string_view name) {
    std::vector<std::string> words(1);
    for (const char letter : name) {
        if (std::isupper(static_cast<unsigned char>(letter)) && !words.back().empty()) words.emplace_back();
        words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return words;
}

bool Leaves(const Ref<SceneObject>& node) {
    return std::ranges::any_of(WordsOf(node->Name()), [](const std::string& word) {
        return std::ranges::find(LEAVING_WORDS, word) != LEAVING_WORDS.end();
    });
}

std::vector<Ref<SceneObject>> TappableNodes() {
    std::vector<Ref<SceneObject>> nodes;
    for (const UiInspector::VisibleNode& node : UiInspector::VisibleTree()) {
        if (node.tappable && node.object) nodes.push_back(node.object);
    }
    return nodes;
}

class Monkey {
public:
    Monkey(Session& session, std::optional<std::int64_t> seed)
        : _session(session), _random(seed ? RandomGenerator(*seed) : RandomGenerator()) {}

    /// In play it mostly walks, to things that it could use above all; on a screen or a popup it mostly taps, and
    /// now and then leaves, so that it also sees the world.
    void Act() {
        _sawGame = _sawGame || Session::GameStarted();
        _body = PlayerBody();
        _from = _body ? std::optional(_body->Position()) : std::nullopt;
        if (InPlay()) {
            ActInPlay(_random.Value());
        } else {
            ActOnTop(_random.Value());
        }
    }

    /// Fails when no touch has changed anything for a long stretch, with what was on the screen all that time.
    void WatchInput() {
        const std::string outlook = Outlook();
        const DateTime now = DateTime::UtcNow();
        // A walk that ends where it began may still have gone somewhere, into the sea and back to the spawn point.
        if (outlook != _lastOutlook || std::exchange(_moved, false)) {
            _lastOutlook = outlook;
            _lastChange = now;
        } else if ((now - _lastChange).TotalSeconds() > DEAD_INPUT_SECONDS) {
            throw Failure(Format("input is dead: for {0} s no touch changed anything; all the while {1}",
                                 DEAD_INPUT_SECONDS, outlook));
        }
    }

    /// Closes whatever is open by touches alone, then proves that a walk moves the character. A scene without the
    /// game has no play to come back to.
    void ComeBack() {
        if (!_sawGame) return;
        // A restart that the last touches began, from the pause screen or the settings, ends first.
        if (!_session.RunUntil(&Session::GameStarted, COMING_BACK_SECONDS)) {
            throw Failure(Format("the game did not start again within {0} s", COMING_BACK_SECONDS));
        }
        bool inPlay = false;
        for (const DateTime end = DateTime::UtcNow().AddSeconds(COMING_BACK_SECONDS); DateTime::UtcNow() < end;) {
            inPlay = InPlay();
            // A screen that is closing, or a teleport under way, may still hold the character for a moment. The walk
            // may reach a pickup or a pad that opens something of its own, which has to be closed in turn.
            if (inPlay && WalkMoves()) {
                _session.Advance(SETTLE_SECONDS);
                if (InPlay()) return;
            }
            TapToLeave();
            _session.Advance(0.5);
        }
        throw Failure(Format(inPlay ? "back in play, but for {0} s no walk moved the character; {1}"
                                    : "no touches led back to play within {0} s; {1}",
                             COMING_BACK_SECONDS, Outlook()));
    }

private:
    void ActInPlay(float roll) {
        if (roll < 0.25f) {
            TapAButton();
        } else if (roll < 0.3f) {
            TapAt(_session, AnyPoint());
        } else if (roll < 0.35f) {
            Drag();
        } else if (roll < 0.5f) {
            Walk();
        } else if (roll < 0.85f) {
            WalkToSomething();
        } else {
            Rest(roll);
        }
    }

    void ActOnTop(float roll) {
        if (roll < 0.5f) {
            TapAButton();
        } else if (roll < 0.65f) {
            TapToLeave();
        } else if (roll < 0.75f) {
            TapAt(_session, AnyPoint());
        } else if (roll < 0.85f) {
            Drag();
        } else if (roll < 0.88f) {
            Walk();
        } else {
            Rest(roll);
        }
    }

    /// Lets time pass, or sends the application to the background and back.
    void Rest(float roll) {
        if (roll < 0.97f) {
            _session.Advance(_random.Range(0.1f, 1.5f));
        } else {
            LeaveAndReturn();
        }
    }

    Vector2 AnyPoint() { return Vector2{_random.Value(), _random.Value()} * Screen::Size(); }

    void TapAButton() {
        const std::vector<Ref<SceneObject>> nodes = TappableNodes();
        if (!nodes.empty()) Tap(nodes[_random.Next(std::ssize(nodes))]);
    }

    void Tap(const Ref<SceneObject>& node) {
        Log::Info("The monkey taps {}", node->Path());
        if (const std::optional<Vector2> point = UiInspector::TapPoint(node)) TapAt(_session, *point);
    }

    void Drag() {
        const Vector2 from = AnyPoint();
        const Vector2 to = AnyPoint();
        Stroke(_session, from, to, _random.Range(0.05f, 0.5f), [this] { NoteMovement(); });
    }

    void Walk() {
        const Vector2 to = AnyPoint();
        Stroke(_session, Screen::Size() / 2.0f, to, _random.Range(1.0f, 3.0f), [this] { NoteMovement(); });
    }

    void NoteMovement() {
        if (_body && _from && Distance(_body->Position(), *_from) >= LEAST_STEP) _moved = true;
    }

    /// Steers towards something that the character could use, a pad, a pile or a portal, for a few seconds.
    void WalkToSomething() {
        const Ref<Transform> body = PlayerBody();
        const std::optional<Vector2> origin = FreePlaceOnScreen();
        if (!body || !origin) return Walk();
        std::vector<Ref<Collider>> near =
            Physics::OverlapSphere(body->Position(), INTEREST_RADIUS, LayerMask::Of({"Interactable"}));
        std::erase_if(near, [](const Ref<Collider>& collider) { return !collider; });
        if (near.empty()) return Walk();
        const Ref<Transform> goal = near[_random.Next(std::ssize(near))]->GetTransform();
        Log::Info("The monkey walks to {}", goal->GetObject()->Path());

        Finger finger(*origin);
        _session.Step();
        _session.RunUntil(
            [&] {
                if (!body || !goal || Distance(body->Position(), goal->Position()) < 1) return true;
                NoteMovement();
                finger.MoveTo(*origin + StickTowards(*body, goal->Position()));
                return false;
            },
            _random.Range(3.0f, 8.0f));
        if (body && goal) Log::Info("The monkey stopped {:.1f} short", Distance(body->Position(), goal->Position()));
    }

    void LeaveAndReturn() {
        Engine::SetPaused(true);
        Engine::SetPaused(false);
        _session.Step();
    }

    /// A button that closes or leaves what is open when there is one, else any button, else anywhere.
    void TapToLeave() {
        std::vector<Ref<SceneObject>> nodes = TappableNodes();
        std::vector<Ref<SceneObject>> leaving = nodes;
        std::erase_if(leaving, [](const Ref<SceneObject>& node) { return !Leaves(node); });
        if (!leaving.empty() && _random.Value() < 0.8f) {
            Tap(leaving[_random.Next(std::ssize(leaving))]);
        } else if (!nodes.empty()) {
            Tap(nodes[_random.Next(std::ssize(nodes))]);
        } else {
            TapAt(_session, AnyPoint());
        }
    }

    bool InPlay() {
        return ReadProbe(_session, "state") == "Gameplay" && ReadProbe(_session, "screen") == "Gameplay" &&
               ReadProbe(_session, "popup") == "None" && PlayerBody();
    }

    /// Tries the four ways of the stick.
    bool WalkMoves() {
        for (const Vector2& way : {Vector2(0, 1), Vector2(1, 0), Vector2(0, -1), Vector2(-1, 0)}) {
            const Ref<Transform> body = PlayerBody();
            const std::optional<Vector2> origin = FreePlaceOnScreen();
            if (!body || !origin) return false;
            const Vector3 start = body->Position();
            Stroke(_session, *origin, *origin + way * (0.15f * Screen::Width()), 1.5f);
            if (body && Distance(body->Position(), start) >= LEAST_STEP) return true;
        }
        return false;
    }

    /// What the player sees and can do: the game's state, the open screen and popups, the level, the buttons that
    /// can be tapped and, roughly, where the character stands.
    std::string Outlook() {
        std::string outlook =
            Format("state {0}, screen {1}, popup {2}, level {3}", ReadProbe(_session, "state"),
                   ReadProbe(_session, "screen"), ReadProbe(_session, "popup"), ReadProbe(_session, "level"));
        if (const Ref<Transform> body = PlayerBody()) {
            const Vector3 at = body->Position();
            outlook += Format(", the character near {0:F0} {1:F0} {2:F0}", at.x, at.y, at.z);
        }
        outlook += ", buttons:";
        for (const Ref<SceneObject>& node : TappableNodes()) outlook += " " + node->Name();
        return outlook;
    }

    Session& _session;
    RandomGenerator _random;
    std::string _lastOutlook;
    Ref<Transform> _body;          ///< The character's, as the current action began.
    std::optional<Vector3> _from;  ///< Where the character stood then.
    bool _moved = false;           ///< The character has gone somewhere since the last look.
    bool _sawGame = false;         ///< The game had started at some touch; a scene without it has no play.
    DateTime _lastChange = DateTime::UtcNow();
};

void RunMonkey(Session& session, const Line& line) {
    const std::optional<std::int64_t> seed =
        line.ArgumentCount() > 1 ? std::optional<std::int64_t>(line.Integer(1)) : std::nullopt;
    Monkey monkey(session, seed);
    const DateTime end = DateTime::UtcNow().AddSeconds(line.Number(0));
    while (DateTime::UtcNow() < end) {
        monkey.Act();
        monkey.WatchInput();
    }
    monkey.ComeBack();
}

const RegisterCommand MONKEY("monkey S [SEED]", RunMonkey);

}  // namespace

}  // namespace Playtest

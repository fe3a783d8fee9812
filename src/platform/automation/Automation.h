// SPDX-License-Identifier: MIT
#pragma once
// The JSON-lines driver: one command object per input line, exactly one reply object per line,
// so that an outside program can run the game frame by frame and read everything it does.
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include "../core/JsonFwd.h"

namespace eng {

class GameObject;
class Backend;

class Automation {
public:
    struct Options {
        float fps = 30;  // the default frame is 1/fps seconds
        // The normal close (quit, app quit, end of input); runs before the last reply is written.
        std::function<void()> close;
        Backend* backend = nullptr;  // draws the screenshots; null: nothing is drawn
    };

    // The most one command may run: beyond these it is refused, so that every reply comes.
    static constexpr double kMaxFrames = 1e6;
    static constexpr double kMaxSeconds = 1e5;

    Automation(std::istream& in, std::ostream& out, Options options);
    // Reads and answers lines until quit or the end of input.
    void run();
    // Asked before every frame and every line: true once the process was told to stop (SIGTERM,
    // SIGINT). A running command then ends where it is and the session closes normally.
    void stopWhen(std::function<bool()> asked) { stopRequested_ = std::move(asked); }
    // Answers one line; `finished()` tells whether it ended the session.
    Json handle(const std::string& line);
    bool finished() const { return finished_; }

private:
    using Handler = Json (Automation::*)(const Json&);
    struct Command {
        const char* name;
        Handler handler;
    };
    static const Command kCommands[];

    Json step(const Json&);
    Json advance(const Json&);
    Json until(const Json&);
    Json scene(const Json&);
    Json open(const Json&);
    Json tap(const Json&);
    Json down(const Json&);
    Json up(const Json&);
    Json pointer(const Json&);
    Json back(const Json&);
    Json key(const Json&);
    Json typeText(const Json&);
    Json app(const Json&);
    Json objects(const Json&);
    Json inspect(const Json&);
    Json component(const Json&);
    Json statics(const Json&);
    Json prefs(const Json&);
    Json events(const Json&);
    Json log(const Json&);
    Json sounds(const Json&);
    Json outbox(const Json&);
    Json ads(const Json&);
    Json adclose(const Json&);
    Json rig(const Json&);
    Json screenshot(const Json&);
    Json quit(const Json&);

    void runFrame(float dt);
    bool stopRequested() const { return stopRequested_ && stopRequested_(); }
    Json frameFields() const;
    Json press(const Json& args, bool down);
    // Holds once the analytics service has been handed that event since the last `events`.
    std::function<bool()> eventWatch(const std::string& name);
    Json close();

    std::istream& in_;
    std::ostream& out_;
    Options options_;
    std::function<bool()> stopRequested_;
    bool finished_ = false;
};

}  // namespace eng

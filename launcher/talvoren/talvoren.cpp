#include "launcher/talvoren/talvoren.h"

namespace launcher {

Talvoren::Talvoren(frame::Platform& platform) : Program(talvorenDesign(), platform) {
    onWindow(frame::Event::Load, [this] { Form_Load(); });
    // A menu that cannot be started is simply not started.
    on("Label1", frame::Event::Click, [this] { form().startProgram("program\\halvarin.exe"); });
    on("Label2", frame::Event::Click, [this] { end(); });
}

void Talvoren::Form_Load() { placeWindow(); }

}  // namespace launcher

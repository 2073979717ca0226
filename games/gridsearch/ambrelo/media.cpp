// The sound table of the four editions, behind the sound flag `Label37`.
#include "games/gridsearch/ambrelo/ambrelo.h"

namespace games {

namespace {
// The rabbit's lap end asks for sound 1 too; in this edition that request
// ends before anything plays, so 1 has no entry here.
const frame::SoundTable& sounds() {
    static const frame::SoundTable table(frame::Match::AsNumber,
                                         {
                                             {"2", "Sonerezh1\\musik9.wav"},
                                             {"3", "Sonerezh1\\musik14.wav"},
                                             {"4", "Sonerezh1\\musik8.wav"},
                                             {"5", "Sonerezh1\\musik12.wav"},
                                             {"6", "Sonerezh1\\musik11.wav"},
                                             {"7", "Sonerezh1\\musik10.wav"},
                                             {"8", "Sonerezh1\\musik7.wav"},
                                             {"9", "Sonerezh1\\musik13.wav"},
                                             {"100", "Sonerezh1\\musik5.wav"},
                                             {"101", "Sonerezh1\\musik2.wav"},
                                             {"102", "Sonerezh1\\musik3.wav"},
                                             {"103", "Sonerezh1\\musik1.wav"},
                                             {"104", "Sonerezh1\\musik6.wav"},
                                         },
                                         "Label37");
    return table;
}
}  // namespace

void Ambrelo::son(int number) { sounds().play(form(), number); }

}  // namespace games

// Kuvaldo, the same-or-different flag game: sixteen maritime-flag cards lie
// face down; the pupil turns two and answers whether their flags are the
// same. Each pair rightly called identical fills one of eight fish boxes, and
// the eighth pair wins.
#pragma once

#include <string_view>

#include "frame/program.h"

namespace games {

frame::Design kuvaldoDesign();
// The harbour background ("harbour", 640 × 480).
frame::art::Painter kuvaldoPicture(std::string_view name);

class Kuvaldo : public frame::Program {
public:
    explicit Kuvaldo(frame::Platform& platform);
    frame::art::Painter painter(std::string_view name) const override;

    // The numbered tables and the number words, open so that their keys can
    // be tried one by one.
    void son(const frame::Key& number);
    void skeud(const frame::Key& number);
    void msg(const frame::Key& number);
    void niv(std::string_view count);

private:
    // Screens: start-up, a variant chosen, a new deal, the quit.
    void Form_Load();
    void var_environnement();
    void ini();
    void chooseVariant(int variant);
    void Image3_Click();
    void newDeal();
    void Timer1_Timer();

    // A turn: the card clicks and the two answers.
    void cardClick(int code);
    void Image4_Click();
    void Image17_Click();
    void bon_click();
    void bon_click2();
    void mauvais_click();
    void Timer2_Timer();
    void turnBack(std::string_view codeCaption);
    void vanish(std::string_view codeCaption);

    void donne();
    void kont();
};

}  // namespace games

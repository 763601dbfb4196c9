#pragma once

#include "zenko/collocation/CollocationCounter.h"

namespace zenko {

class FrequencySource;

// "MI Score": for every word in the window around the hits, how often it occurs there (fnc), how often in the whole
// corpus (fc, from the engine), and five association scores with the node, the first item's centre word. The node
// has a row of its own, its values wrapped in "<<" ">>" so that it stays apart from the same word as a collocate.
class CollocationCounterMI : public CollocationCounter {
public:
    enum Cell : int { Fnc, Fc, MI, MI3, Dice, LogLog, Z, CellCount };

    void SetFrequencySource(FrequencySource* source) { source_ = source; }
    void Count() override;
    int GetColumnCount() const override { return CellCount; }
    QString GetColumnName(int column) const override;
    int GetColumnType(int column) const override;

    // The five scores from the four counts and the window's size S; infinite and undefined values stay as they are.
    struct Scores {
        double mi, mi3, dice, logLog, z;
    };
    static Scores Compute(double fnc, double fc, double fn, double n, double s);

private:
    // False, after telling the user, when an item comes from another corpus.
    bool Gather();
    CollocateKey NodeKey(const engine::KwicProperty& word) const;
    void Score();

    FrequencySource* source_ = nullptr;
    CollocateKey node_;
};

}  // namespace zenko

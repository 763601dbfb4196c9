#pragma once

class QWidget;

namespace zenko {

class CollocationCounterFSM;

// Mines on a worker thread behind the modal "Collocation Status" dialog; Abort stops the miner at its next look.
// Returns when the worker has ended, the rows found so far kept.
void RunWithProgress(CollocationCounterFSM& counter, QWidget* parent);

}  // namespace zenko

#pragma once

#include <QDialog>

namespace engine {
class Corpus;
}

namespace zenko {

// A read-only view of one corpus definition, the password masked.
class CCorpusDefDlg : public QDialog {
public:
    CCorpusDefDlg(const engine::Corpus& corpus, QWidget* parent = nullptr);
};

}  // namespace zenko

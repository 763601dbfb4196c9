#pragma once

#include <QObject>

#include <memory>
#include <vector>

#include "engine/model/Corpus.h"
#include "zenko/conditions/CKwicSearchDlg.h"

class QListWidget;
class QPushButton;

namespace zenko {

// The search bar's corpus page (index 0): the corpora that a search runs over, each read from its definition file; the
// page owns them. The selected entry is the frame's current corpus. The list of definition paths outlives the program
// in Engine.LastCorpus.
class CKwicSearchDlgCorpus : public CKwicSearchDlg {
    Q_OBJECT
public:
    explicit CKwicSearchDlgCorpus(CKwicSearchBar* bar, QWidget* parent = nullptr);

    void SetDefaultFocus() override;
    bool LoadState() override;
    bool SaveState() override;
    // Modes 0 and 2: the lines that open the current corpus; mode 4: the query for every sentence.
    // A "K" line of definition paths replaces the list.
    void ReadCondition(engine::StreamReader& reader) override;
    void ResetCondition() override {}
    bool SetCorpus(engine::Corpus*) override { return true; }

    engine::Corpus* GetFirstCorpus() override;
    engine::Corpus* GetNextCorpus() override;
    std::vector<engine::Corpus*> GetCorpusList() override;
    engine::Corpus* GetCurrentCorpus() override;
    engine::Corpus* FindCorpus(const QString& name) override;

    // Makes entry n current; null, after telling the user, when there is none or a page refuses it.
    engine::Corpus* SelectCorpus(int index);
    bool SelectCorpusByName(const QString& name);
    // Selects the listed corpus of that name and server, or appends a copy that keeps the definition path.
    engine::Corpus* AddCorpus(const engine::Corpus& corpus);
    void ClearCorpora();

signals:
    // The list was refilled: the filters go back to their defaults.
    void listChanged();

protected:
    WrittenLines Write(engine::Request& request, ConditionMode mode, const engine::Corpus* corpus) override;

private:
    void RefreshList();
    // Reads the definition file and appends it; tells the user when it cannot be read.
    void LoadDefinition(const QString& path);
    int SelectedIndex() const;
    void ShowSelection(int index);
    // The current corpus changes everywhere only through the bar.
    void MakeCurrent(engine::Corpus* corpus);

    void OnAdd();
    void OnDelete();
    void OnShow();
    void OnMove(int step);
    void OnSelectionChanged(int row);

    std::vector<std::unique_ptr<engine::Corpus>> corpora_;
    std::size_t cursor_ = 0;
    QListWidget* list_;
};

}  // namespace zenko

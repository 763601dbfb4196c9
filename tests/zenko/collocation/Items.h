/*
 * Builds the worksheet items that the collocation tests count, from plain texts. Add splits the
 * three texts into words and keeps the item; Pointers() lists the items in the order added, and
 * they live as long as the Items object.
 */
#pragma once

#include <QStringList>

#include <memory>
#include <vector>

#include "engine/model/KwicItem.h"
#include "platform/Positions.h"

namespace zenko::test {

// Worksheet items written as texts: words separated by blanks, each "morph" or "morph/pos".
class Items {
public:
    engine::KwicItem& Add(const QString& left, const QString& centre, const QString& right,
                          engine::KwicTarget* target = nullptr) {
        auto item = std::make_unique<engine::KwicItem>();
        Fill(item->left, left);
        Fill(item->centre, centre);
        Fill(item->right, right);
        item->target = target;
        // Ten times the item's index, so the third item has record number 20; the mining tests
        // expect these numbers in their ID lists.
        item->recordNumber = platform::ToInt(owned_.size()) * 10;
        owned_.push_back(std::move(item));
        pointers_.push_back(owned_.back().get());
        // Stays valid as more items are added, since each has its own allocation.
        return *owned_.back();
    }
    const std::vector<const engine::KwicItem*>& Pointers() const { return pointers_; }

    static engine::KwicProperty Word(const QString& text) {
        engine::KwicProperty word;
        const QStringList parts = text.split(u'/');
        word.SetValue(engine::Morph, parts[0]);
        // A word without a slash gets the pos "N".
        word.SetValue(engine::Pos, parts.value(1, QStringLiteral("N")));
        return word;
    }

private:
    static void Fill(engine::KwicPortion& portion, const QString& words) {
        for (const QString& text : words.split(u' ', Qt::SkipEmptyParts)) portion.Words().push_back(Word(text));
    }

    std::vector<std::unique_ptr<engine::KwicItem>> owned_;
    std::vector<const engine::KwicItem*> pointers_;
};

}  // namespace zenko::test

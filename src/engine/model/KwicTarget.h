#pragma once

#include <QString>

#include "engine/model/KwicObject.h"
#include "engine/text/StreamReader.h"
#include "engine/text/StreamWriter.h"

namespace engine {

// The named source of hits. There is one per name in the process, owned by the registry and kept until exit, so
// items only point to it.
class KwicTarget : public KwicObject {
public:
    // The target of that name, made on first use. Safe from any thread.
    static KwicTarget* Get(const QString& name);

    const QString& Name() const { return name_; }
    // The name between double quotes.
    QString ToString() const override;
    // The name as a string; leaves the quote flag off.
    StreamWriter& Write(StreamWriter& writer) const;

    explicit KwicTarget(QString name) : name_(std::move(name)) {}

private:
    QString name_;
};

// One string, quoted or not as the reader's flag says, and the target of that name.
KwicTarget* ReadKwicTarget(StreamReader& reader);

}  // namespace engine

#include "engine/model/KwicTarget.h"

#include <map>
#include <memory>
#include <mutex>

namespace engine {

// Replies are read on the consoles' reader threads and worksheets on the main thread, so lookups take a lock;
// a reader meets one name many times in a row, so each thread remembers the last target it got.
KwicTarget* KwicTarget::Get(const QString& name) {
    thread_local KwicTarget* last = nullptr;
    if (last && last->name_ == name) return last;
    static std::mutex mutex;
    static std::map<QString, std::unique_ptr<KwicTarget>> targets;
    const std::lock_guard lock(mutex);
    auto& target = targets[name];
    if (!target) target = std::make_unique<KwicTarget>(name);
    last = target.get();
    return last;
}

QString KwicTarget::ToString() const {
    return u'"' + name_ + u'"';
}

StreamWriter& KwicTarget::Write(StreamWriter& writer) const {
    writer.SetQuote(true);
    writer.WriteString(name_);
    writer.SetQuote(false);
    return writer;
}

KwicTarget* ReadKwicTarget(StreamReader& reader) {
    QString name;
    reader.ReadString(name);
    return KwicTarget::Get(name);
}

}  // namespace engine

#pragma once

namespace kwicoption {

// A window that draws with the table's fonts: told after a font has changed, it re-reads them and repaints.
class CFontUpdateListener {
public:
    virtual void OnFontUpdate() = 0;

protected:
    ~CFontUpdateListener() = default;
};

}  // namespace kwicoption

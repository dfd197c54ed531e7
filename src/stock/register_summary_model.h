#pragma once

#include "group_registers.h"
#include "text_grid_model.h"

namespace kodrix {

// A register summary as a read-only table: the type label, the counts, the value in general
// number format.
class RegisterSummaryModel : public TextGridModel {
public:
    explicit RegisterSummaryModel(QStringList captions, QObject *parent = nullptr);

    void setLines(Summary lines);
    const Summary &lines() const { return lines_; }

private:
    Summary lines_;
};

} // namespace kodrix

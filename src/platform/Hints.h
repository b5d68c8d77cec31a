// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace vorn {

// A control's hint is written "short|long"; the status line shows the long part.
void ZetHint(QWidget* control, const QString& hint);
QString Hint(const QWidget* control);
QString LangeHint(const QString& hint);

// The hint handler of the active window: it receives the long hint of the control
// under the pointer (or of its nearest parent that has a hint). Where neither has one, the
// status line stays as the window set it: `zonderHint` runs instead, when given, so that the
// window can show its own status text again after a hint.
using HintHandler = std::function<void(const QString& langeHint)>;
void ZetHintHandler(HintHandler handler, std::function<void()> zonderHint = {});
// The long hint that was shown last; empty where the pointer found none.
QString HuidigeHint();
// Switches hints on for the whole application (idempotent).
void HintsAan();
// What the pointer entering `control` shows; used by the event filter and by tests.
void ToonHintVan(const QWidget* control);

}  // namespace vorn

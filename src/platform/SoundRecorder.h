#pragma once

#include <QString>

// The outside sound recorder program: the command in the environment
// variable PLUVO_INSPELARE, else the first common recorder found on the
// PATH. Only one is started at a time.
namespace Ljudinspelare {

// The recorder's command as PLUVO_INSPELARE gives it, else the name of the
// first recorder found on the PATH; empty when there is none.
QString kommando();

// Starts the recorder unless the one started before still runs. False when
// none runs: there is none to start, or its command would not start.
bool starta();

// The process id of the recorder started last, 0 before the first start.
qint64 processId();

}  // namespace Ljudinspelare

#pragma once
// Records every emission of one signal with its arguments, for the widget and
// driver tests.
#include <QObject>

#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

template <typename... Args>
using tSignalLog = std::shared_ptr<std::vector<std::tuple<std::decay_t<Args>...>>>;

template <typename Sender, typename Class, typename... Args>
tSignalLog<Args...> RecordSignal(Sender* sender, void (Class::*signal)(Args...))
{
    auto log = std::make_shared<std::vector<std::tuple<std::decay_t<Args>...>>>();
    QObject::connect(sender, signal, [log](Args... args) { log->emplace_back(args...); });
    return log;
}

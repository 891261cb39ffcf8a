#pragma once
#include "rx/Cancellable.hpp"
#include "rx/MainRunLoop.hpp"
#include "rx/Publisher.hpp"
#include "rx/Published.hpp"

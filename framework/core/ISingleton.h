/*
 * Gives singletons a common set-up hook and a virtual destructor.
 */
#pragma once

namespace PkTools {

class ISingleton {
public:
    virtual ~ISingleton() = default;
    virtual void OnInit() = 0;
};

} // namespace PkTools

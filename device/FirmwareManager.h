/*
 * Declares a non-copyable class that holds no data of its own and takes command items through
 * Receive.
 */
#pragma once

class CEngine;
class CCmdItem;

// The firmware library.
class CFirmwareManager {
public:
    CFirmwareManager(CEngine* engine, bool sandbox);
    ~CFirmwareManager();
    CFirmwareManager(const CFirmwareManager&) = delete;
    CFirmwareManager& operator=(const CFirmwareManager&) = delete;

    void Receive(const CCmdItem& item);
};

#include "engine/action/ActionTaskSerialPort.h"

CActionTaskSerialPort::CActionTaskSerialPort(CAction* action, CEngine* engine, TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attSerial) {
    SetupParameters();
}

void CActionTaskSerialPort::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {}

void CActionTaskSerialPort::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}

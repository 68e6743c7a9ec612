"""The fault list the art checks share: each check adds what it finds, and report() prints
them all and gives the exit status (1 when there is a fault)."""

FAULTS = []


def fault(msg):
    FAULTS.append(msg)


def report():
    for msg in FAULTS:
        print(msg)
    print("%d faults" % len(FAULTS))
    return 1 if FAULTS else 0

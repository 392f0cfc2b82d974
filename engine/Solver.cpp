// written with the engine

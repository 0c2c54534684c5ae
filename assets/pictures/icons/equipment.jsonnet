(import 'style.libsonnet').family(import 'equipment.libsonnet')
